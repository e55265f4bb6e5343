/*
 * Launches the server as a child process and learns its port from the first line it prints. A pipe
 * carries that line, and the constructor blocks on it, so a constructed object has a server that
 * has announced its port. The process number is zero whenever there is no child left to signal or
 * wait for.
 */
#include "drive/ServerProcess.h"

#include <array>
#include <csignal>
#include <cstdlib>
#include <stdexcept>
#include <utility>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/Numbers.h"
#include "engine/storage/Files.h"

namespace Quillmere {

namespace {

/// Starts a program with its standard output on `output`; gives its process number, or 0.
int Spawn(std::vector<std::string> command, int output) {
    // These pointers lead into the strings of `command`, which must stay unchanged until the
    // spawn. The list ends with a null, as posix_spawnp requires.
    std::vector<char*> words;
    words.reserve(command.size() + 1);
    for (std::string& word : command) words.push_back(word.data());
    words.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Both pipe ends close on exec, but the copy made by dup2 does not, so the child keeps just
    // its standard output.
    posix_spawn_file_actions_adddup2(&actions, output, STDOUT_FILENO);
    pid_t process = 0;
    const int error = posix_spawnp(&process, words[0], &actions, nullptr, words.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    return error == 0 ? process : 0;
}

std::string ReadLine(int input) {
    std::string line;
    for (char byte = 0; read(input, &byte, 1) == 1 && byte != '\n';) line += byte;
    return line;
}

} // namespace

ServerProcess::ServerProcess(const std::vector<std::string>& arguments, int port) {
    std::vector<std::string> command{ExecutableFolder() + "/quillmere-server", "--listen",
                                     "127.0.0.1:" + std::to_string(port)};
    command.insert(command.end(), arguments.begin(), arguments.end());
    // The emulator becomes the program to run, and the server's path its first argument.
    if (const char* emulator = std::getenv("QUILLMERE_EMULATOR")) command.insert(command.begin(), emulator);

    std::array<int, 2> ends{};
    if (pipe2(ends.data(), O_CLOEXEC) != 0) throw std::runtime_error("cannot make a pipe");
    _process = Spawn(command, ends[1]);
    // While this end stays open, a server that dies silently would never bring the end of input,
    // and the read below would hang.
    close(ends[1]);
    const std::string greeting = ReadLine(ends[0]);
    close(ends[0]);

    // A greeting that ends in ":8080" gives 8080.
    _port = ParseInt(greeting.substr(greeting.rfind(':') + 1)).value_or(0);
    if (_port != 0) return;
    // The destructor will not run after the throw, so the child is ended and reaped here.
    Stop(SIGKILL);
    throw std::runtime_error("the server did not start");
}

ServerProcess::~ServerProcess() {
    Stop(SIGKILL);
}

void ServerProcess::Signal(int signal) const {
    if (_process != 0) kill(_process, signal);
}

bool ServerProcess::Stop(int signal) {
    if (_process == 0) return false;
    Signal(signal);
    int status = 0;
    // Clearing the number first keeps later calls from signalling an unrelated process that has
    // been given the same one.
    waitpid(std::exchange(_process, 0), &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

} // namespace Quillmere
