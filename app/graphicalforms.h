#pragma once
// The graphical forms the program offers: their classes by device type code, and the main window's
// services they are given.

// Registers every form class with the graphical configuration manager and makes the main window
// (the one in MainForm, whenever it exists) the forms' host.
void RegisterGraphicalForms();
