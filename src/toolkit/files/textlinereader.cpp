// Line reading over fstream, a block at a time.
#include "toolkit/files/textlinereader.h"

#include <algorithm>

namespace {

constexpr std::int64_t kBlockBytes = 16 * 1024;

}  // namespace

bool TextLineReader::Open(const WString& path)
{
    buffer_.clear();
    position_ = 0;
    ended_ = false;
    return stream_.open(path, fstream::in | fstream::binary);
}

bool TextLineReader::Fill()
{
    if (position_ < buffer_.size()) {
        return true;
    }
    if (ended_ || !stream_.is_open()) {
        return false;
    }
    buffer_.resize(static_cast<std::size_t>(kBlockBytes));
    stream_.read(buffer_.data(), kBlockBytes);
    buffer_.resize(static_cast<std::size_t>(std::max<std::int64_t>(stream_.gcount(), 0)));
    position_ = 0;
    // A short read is the end of the file, or a failure that ends the reading as well.
    ended_ = stream_.rdstate() != fstream::goodbit;
    return !buffer_.empty();
}

bool TextLineReader::Skip(char c)
{
    if (Fill() && buffer_[position_] == c) {
        ++position_;
        return true;
    }
    return false;
}

bool TextLineReader::SkipLineEnd()
{
    if (Skip('\r')) {
        Skip('\n');
        return true;
    }
    return Skip('\n');
}

bool TextLineReader::Next(WString& line)
{
    if (!Fill()) {
        return false;
    }
    // Most lines lie inside the block read: they go into the line without a copy between.
    const std::size_t blockLimit = std::min(buffer_.size(), position_ + kMaxLineBytes);
    for (std::size_t end = position_; end < blockLimit; ++end) {
        if (buffer_[end] == '\r' || buffer_[end] == '\n') {
            line = WString::FromBytes(std::string_view(buffer_).substr(position_, end - position_));
            position_ = end;
            SkipLineEnd();
            return true;
        }
    }
    std::string bytes;
    while (bytes.size() < static_cast<std::size_t>(kMaxLineBytes) && Fill()) {
        const std::size_t room = kMaxLineBytes - bytes.size();
        const std::size_t limit = std::min(buffer_.size(), position_ + room);
        std::size_t end = position_;
        while (end < limit && buffer_[end] != '\r' && buffer_[end] != '\n') {
            ++end;
        }
        const std::size_t take = end - position_;
        bytes.append(buffer_, position_, take);
        position_ += take;
        if (position_ < buffer_.size() && take < room) {
            SkipLineEnd();
            line = WString::FromBytes(bytes);
            return true;
        }
    }
    // A full part: the byte after it is stepped over. When that byte or the one after it
    // is a line end, the line ends there, else a CR LF would come back as an empty line.
    if (bytes.size() == static_cast<std::size_t>(kMaxLineBytes) && !SkipLineEnd() && Fill()) {
        ++position_;
        SkipLineEnd();
    }
    line = WString::FromBytes(bytes);
    return true;
}
