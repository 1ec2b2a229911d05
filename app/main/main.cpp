// The program of one edition; the build sets DCT_APPLICATION_TITLE.
#include "programentry.h"

int main(int argc, char** argv)
{
    return RunProgram(argc, argv, DCT_APPLICATION_TITLE);
}
