// The dialog template "ID_Form2" of the header list editor.
#pragma once

// Makes "ID_Form2" known to the toolkit; safe to call more than once.
void RegisterForm2Template();
