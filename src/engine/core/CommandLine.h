#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Quillmere {

/// A program's options, each declared once with its help. "--help" comes with it.
class CommandLine {
public:
    CommandLine(std::string_view program, std::string_view summary) : _program(program), _summary(summary) {}

    /// An option with a value. `take` gives false for a value that it cannot use.
    void Option(std::string_view name, std::string_view valueName, std::string_view help,
                std::function<bool(const std::string&)> take);
    void Option(std::string_view name, std::string_view valueName, std::string_view help, std::string& target);
    /// An option that prints a text in place of running the program.
    void Answer(std::string_view name, std::string_view help, std::string_view text);

    /// Reads the arguments and calls `body`, unless one of them was answered. Gives the exit status: a bad argument, or
    /// an exception from `body`, becomes one line on standard error.
    int Run(int argc, const char* const* argv, const std::function<void()>& body) const;

private:
    struct Entry {
        std::string name;
        std::string valueName;
        std::string help;
        std::function<bool(const std::string&)> take;
        std::string answer;
    };

    /// The text to print, when an option asks for one.
    std::string Parse(const std::vector<std::string>& arguments) const;
    std::string Usage() const;

    std::string _program;
    std::string _summary;
    std::vector<Entry> _entries;
};

} // namespace Quillmere
