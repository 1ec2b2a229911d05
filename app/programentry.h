#pragma once
// The program entry shared by the three executables, and the application title it sets.
#include <string>

class TBootOptionsAccessForm;
class TTreeConfigOptionsForm;
class TTreeConfigParameterForm;

// The title the entry set; the main window and the about box derive the edition from it.
const std::string& ApplicationTitle();
void SetApplicationTitle(const std::string& title);

// Creates the application, its forms in their fixed order, and runs the message loop. Returns 0.
int RunProgram(int argc, char** argv, const char* title);

// Sets the title, registers the forms, creates them, shows the main window and runs the message loop until the
// program ends; returns at once when the start-up asked to end. Deletes the forms before it returns.
void RunApplicationForms(const char* title);

// Creates the forms the entry creates, the main window first; the about box shows itself as the
// start screen. Used by RunProgram and by tests.
void CreateApplicationForms();
// Deletes what CreateApplicationForms made.
void DeleteApplicationForms();

// Long-lived dialogs the entry creates, kept for the whole run (null before and after).
extern TTreeConfigOptionsForm* TreeConfigOptionsForm;
extern TTreeConfigParameterForm* TreeConfigParameterForm;
extern TBootOptionsAccessForm* BootOptionsAccessForm;
