// Command line of the replay tool.
#include <cctype>
#include <stdexcept>

#include "tools/replay/programs.h"
#include "tools/replay/replay.h"

namespace replay {
namespace {

std::string ProgramNames() {
  std::string names;
  for (const drill::ProgramInfo* p : AllPrograms()) {
    if (!names.empty()) names += ", ";
    names += p->name;
  }
  return names;
}

bool TwoDigits(const std::string& s, size_t at, int max) {
  if (!std::isdigit(static_cast<unsigned char>(s[at])) ||
      !std::isdigit(static_cast<unsigned char>(s[at + 1])))
    return false;
  return (s[at] - '0') * 10 + (s[at + 1] - '0') <= max;
}

bool IsClockTime(const std::string& s) {
  return s.size() == 8 && s[2] == ':' && s[5] == ':' && TwoDigits(s, 0, 23) &&
         TwoDigits(s, 3, 59) && TwoDigits(s, 6, 59);
}

// Fills one option from its value; an error message, or empty when the value is good.
std::string TakeOption(Options& o, const std::string& name, const std::string& value) {
  if (name == "--time") {
    if (!IsClockTime(value)) return "--time wants HH:MM:SS (00:00:00 to 23:59:59), not \"" + value + "\"";
    o.time = value;
  } else if (name == "--keys") {
    try {
      o.keys = scr::ParseKeyScript(value);
    } catch (const std::invalid_argument& e) {
      return std::string("bad key script: ") + e.what();
    }
  } else if (name == "--trace") {
    if (value.empty()) return "--trace wants a file name";
    o.trace_path = value;
  } else {
    if (value.empty()) return "--png wants a file name";
    o.png_path = value;
  }
  return "";
}

bool IsValueOption(const std::string& name) {
  return name == "--time" || name == "--keys" || name == "--trace" || name == "--png";
}

}  // namespace

const char* UsageText() {
  return "usage: replay PROGRAM [--time HH:MM:SS] [--keys SCRIPT] [--trace FILE] [--png FILE]\n"
         "  PROGRAM  varlum1, varlum2, kobrix1, kobrix2 or tessup\n"
         "  --time   what the clock shows for the whole run (default 12:00:00)\n"
         "  --keys   the keys typed: printable characters, {Enter} {BS} {Del} {Space}\n"
         "           {F1}..{F12} {Ctrl-L} {Left} {Right} {Up} {Down} {{} {Close}\n"
         "  --trace  write one line per screen operation to FILE\n"
         "  --png    write the final screen to FILE\n";
}

ParseResult ParseArguments(const std::vector<std::string>& args) {
  Options o;
  std::vector<std::string> seen;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg == "-h" || arg == "--help") return Usage{};
    if (arg.rfind("--", 0) == 0) {
      std::string name = arg, value;
      const size_t eq = arg.find('=');
      if (eq != std::string::npos) {
        name = arg.substr(0, eq);
        value = arg.substr(eq + 1);
      }
      if (!IsValueOption(name)) return ArgumentError{"unknown option " + name};
      for (const std::string& s : seen)
        if (s == name) return ArgumentError{name + " given twice"};
      seen.push_back(name);
      if (eq == std::string::npos) {
        if (i + 1 >= args.size()) return ArgumentError{name + " wants a value"};
        value = args[++i];
      }
      std::string error = TakeOption(o, name, value);
      if (!error.empty()) return ArgumentError{error};
      continue;
    }
    if (o.program != nullptr) return ArgumentError{"one program only, not also \"" + arg + "\""};
    o.program = FindProgram(arg);
    if (o.program == nullptr)
      return ArgumentError{"unknown program \"" + arg + "\" (one of " + ProgramNames() + ")"};
  }
  if (o.program == nullptr) return ArgumentError{"no program named (one of " + ProgramNames() + ")"};
  return o;
}

}  // namespace replay
