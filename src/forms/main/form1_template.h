// The dialog template "ID_Form1" of the main form.
#pragma once

// Makes "ID_Form1" known to the toolkit; safe to call more than once.
void RegisterForm1Template();
