/*
 * Starts programs as child processes with posix_spawn, then collects either their output and exit
 * status or their peak memory. Both runners go through StartProgram, which builds the command,
 * redirects output and resets signals, and hands back a pid that the caller must reap. Each runner
 * closes its own copy of the output descriptor after the spawn and retries waits interrupted by a
 * signal.
 */
#include "testing/program_run.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <csignal>
#include <fstream>
#include <sstream>

extern char** environ;

namespace {

#ifdef SUNRISE_TEST_EMULATOR
// The machine an ELF file is built for (its e_machine), or 0 for any other file.
int MachineOf(const std::string& file) {
  unsigned char header[20] = {};
  std::ifstream(file, std::ios::binary).read(reinterpret_cast<char*>(header), sizeof header);
  if (header[0] != 0x7F || header[1] != 'E' || header[2] != 'L' || header[3] != 'F') return 0;
  // The machine field is read low byte first, so bytes 0x3E 0x00 give 62. A file too short to hold
  // it leaves zeros here or fails the magic test, and gives 0 either way.
  return header[18] | header[19] << 8;
}
#endif

// The command that runs the program: in a cross build, a program built for
// the target, like the test itself, runs in the tests' own emulator.
std::vector<std::string> CommandOf(const std::string& program) {
  std::vector<std::string> command;
#ifdef SUNRISE_TEST_EMULATOR
  // A script has no ELF header and gives 0, so it is started directly, without the emulator.
  if (MachineOf(program) == MachineOf("/proc/self/exe")) {
    std::istringstream emulator(SUNRISE_TEST_EMULATOR);
    for (std::string word; emulator >> word;) command.push_back(word);
  }
#endif
  command.push_back(program);
  return command;
}

}  // namespace

bool ProgramsRunInAnEmulator() {
#ifdef SUNRISE_TEST_EMULATOR
  return true;
#else
  return false;
#endif
}

pid_t StartProgram(const std::string& program, const std::vector<std::string>& arguments, int output) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  if (output >= 0) {
    // The duplicates lose close-on-exec, so they survive into the program even when `output`
    // itself was opened with O_CLOEXEC.
    posix_spawn_file_actions_adddup2(&actions, output, STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, output, STDERR_FILENO);
  }
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  sigset_t signals;
  sigemptyset(&signals);
  // The attribute copies the set while it is still empty, which unblocks everything; the signals
  // added below affect only the defaults.
  posix_spawnattr_setsigmask(&attributes, &signals);
  sigaddset(&signals, SIGINT);
  sigaddset(&signals, SIGTERM);
  posix_spawnattr_setsigdefault(&attributes, &signals);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
  std::vector<std::string> command = CommandOf(program);
  command.insert(command.end(), arguments.begin(), arguments.end());
  std::vector<char*> argv;
  // These pointers reach into the strings of `command`, which must stay unchanged until the spawn.
  for (std::string& word : command) argv.push_back(word.data());
  argv.push_back(nullptr);
  pid_t child = 0;
  const int spawned = ::posix_spawn(&child, argv[0], &actions, &attributes, argv.data(), environ);
  posix_spawnattr_destroy(&attributes);
  posix_spawn_file_actions_destroy(&actions);
  return spawned == 0 ? child : -1;
}

ProgramRun RunProgram(const std::string& program, const std::vector<std::string>& arguments) {
  int output[2];
  if (::pipe2(output, O_CLOEXEC) != 0) return {"no pipe", -1};
  const pid_t child = StartProgram(program, arguments, output[1]);
  ::close(output[1]);
  ProgramRun run{"", -1};
  std::array<char, 4096> buffer;
  // Reading to the end before waiting keeps a child with much output from blocking on a full pipe.
  // The end comes only once every write end is closed, this process's included.
  for (;;) {
    const ssize_t count = ::read(output[0], buffer.data(), buffer.size());
    if (count < 0 && errno == EINTR) continue;
    if (count <= 0) break;
    run.Output.append(buffer.data(), static_cast<std::size_t>(count));
  }
  ::close(output[0]);
  if (child < 0) return {"cannot start " + program, -1};
  int status = 0;
  while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  // A child killed by a signal keeps the -1 set above.
  if (WIFEXITED(status)) run.Status = WEXITSTATUS(status);
  return run;
}

long PeakResidentKbOfRun(const std::string& program, const std::vector<std::string>& arguments) {
  const int sink = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
  if (sink < 0) return -1;
  const pid_t child = StartProgram(program, arguments, sink);
  ::close(sink);
  if (child < 0) return -1;
  int status = 0;
  struct rusage usage {};
  pid_t reaped;
  do {
    // wait4 reports the usage of this one child, where RUSAGE_CHILDREN would give the largest of
    // all those reaped so far.
    reaped = ::wait4(child, &status, 0, &usage);
  } while (reaped < 0 && errno == EINTR);
  if (reaped != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return -1;
  return usage.ru_maxrss;
}
