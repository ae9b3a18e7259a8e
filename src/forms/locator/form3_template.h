// The dialog template "ID_Form3" of the INI location dialog.
#pragma once

// Makes "ID_Form3" known to the toolkit; safe to call more than once.
void RegisterForm3Template();
