// The list of rules' dialog template, registered as "ID_Form4".
#pragma once

void RegisterForm4Template();
