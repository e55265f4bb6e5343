/*
 * Matches arguments against a table of declared options. Option adds an entry that takes a value
 * and Answer one that holds a text; Run then has Parse walk the arguments, and calls the program's
 * body only if no text came back. Errors travel as exceptions up to Run, which turns them into a
 * message and an exit status.
 */
#include "engine/core/CommandLine.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

#include <fmt/core.h>

namespace Quillmere {

void CommandLine::Option(std::string_view name, std::string_view valueName, std::string_view help,
                         std::function<bool(const std::string&)> take) {
    _entries.push_back({std::string(name), std::string(valueName), std::string(help), std::move(take), {}});
}

void CommandLine::Option(std::string_view name, std::string_view valueName, std::string_view help,
                         std::string& target) {
    // Holds `target` by reference, so it must outlive Run. The value is stored before it is
    // judged: an empty one is refused but has already replaced the default.
    Option(name, valueName, help, [&target](const std::string& value) {
        target = value;
        return !value.empty();
    });
}

void CommandLine::Answer(std::string_view name, std::string_view help, std::string_view text) {
    // The missing `take` is what marks an entry as an answer. The added line break also keeps the
    // answer from being empty, which Run would read as "go on with the body".
    _entries.push_back({std::string(name), {}, std::string(help), {}, std::string(text) + "\n"});
}

int CommandLine::Run(int argc, const char* const* argv, const std::function<void()>& body) const {
    try {
        // Skips the program's name, and copes with an `argc` of 0.
        const std::string answer = Parse({argv + std::min(argc, 1), argv + argc});
        if (answer.empty()) body();
        fmt::print("{}", answer);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}: {}\n", _program, error.what());
        return EXIT_FAILURE;
    }
}

// Works strictly from left to right: options before an answer have already taken effect, and
// arguments after it are not even checked.
std::string CommandLine::Parse(const std::vector<std::string>& arguments) const {
    for (auto argument = arguments.begin(); argument != arguments.end(); ++argument) {
        if (*argument == "--help") return Usage();
        // If a name was declared twice, the first entry wins.
        const auto entry = std::ranges::find(_entries, *argument, &Entry::name);
        if (entry == _entries.end()) throw std::runtime_error(fmt::format("unknown option {} (try --help)", *argument));
        if (!entry->take) return entry->answer;
        ++argument;
        // The next argument is the value whatever it looks like, even "--help". The test for the
        // end must come first, as `take` dereferences the iterator.
        if (argument == arguments.end() || !entry->take(*argument)) {
            throw std::runtime_error(fmt::format("{} needs a valid {}", entry->name, entry->valueName));
        }
    }
    return {};
}

std::string CommandLine::Usage() const {
    std::string usage = fmt::format("Usage: {} [options]\n{}\n\n", _program, _summary);
    const auto addLine = [&](const std::string& option, std::string_view help) {
        usage += fmt::format("  {:<24}{}\n", option, help);
    };
    for (const Entry& entry : _entries) addLine(entry.name + " " + entry.valueName, entry.help);
    addLine("--help", "show this text");
    return usage;
}

} // namespace Quillmere
