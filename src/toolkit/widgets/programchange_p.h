// Inside the toolkit only: while one lives, the program itself is changing a control's items,
// rows or selection, and the control raises no SelectEvent for it. State is any control
// state with an int programChanges.
#pragma once

template <class State>
class ProgramChange {
public:
    explicit ProgramChange(State* state) : state_(state) { ++state_->programChanges; }
    ~ProgramChange() { --state_->programChanges; }
    ProgramChange(const ProgramChange&) = delete;
    ProgramChange& operator=(const ProgramChange&) = delete;

private:
    State* state_;
};
