#pragma once

#include <string>
#include <vector>

#include <sys/types.h>

// What a program run printed (its standard output and standard error together)
// and its exit status, or -1 when it did not exit by itself.
struct ProgramRun {
  std::string Output;
  int Status;
};

// Runs the program with these arguments as they are, no shell between, so that
// no space or quote in a path or an argument changes what runs.
ProgramRun RunProgram(const std::string& program, const std::vector<std::string>& arguments);

// Starts the program as RunProgram does, with its standard output and standard
// error into `output` unless that is -1, and SIGINT and SIGTERM at their
// defaults and unblocked, whatever this process has; its pid, or -1 when it
// cannot start.
pid_t StartProgram(const std::string& program, const std::vector<std::string>& arguments, int output = -1);

// Whether the programs run here in an emulator (a cross build's tests), whose
// own memory and time are no measure of the program's.
bool ProgramsRunInAnEmulator();

// Runs the program as RunProgram does, its output thrown away: the most
// resident memory it held, in kB, as the kernel counts a reaped child; -1
// when it did not start or did not exit with status 0.
long PeakResidentKbOfRun(const std::string& program, const std::vector<std::string>& arguments);
