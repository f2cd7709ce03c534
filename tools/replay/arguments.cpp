// Command line of the replay tool.
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <stdexcept>

#include "screen/excerpt.h"

#include "tools/replay/programs.h"
#include "tools/replay/replay.h"

namespace replay {
namespace {

// Names of every known program, joined with ", ", for error messages.
std::string ProgramNames() {
  std::string names;
  for (const drill::ProgramInfo* p : AllPrograms()) {
    if (!names.empty()) names += ", ";
    names += p->name;
  }
  return names;
}

// Reads the characters at at and at + 1, so the caller must make sure both exist; "24" with max 23
// fails.
bool TwoDigits(const std::string& s, size_t at, int max) {
  if (!std::isdigit(static_cast<unsigned char>(s[at])) ||
      !std::isdigit(static_cast<unsigned char>(s[at + 1])))
    return false;
  return (s[at] - '0') * 10 + (s[at + 1] - '0') <= max;
}

// The length of exactly eight and the colons at 2 and 5 are checked first, which keeps TwoDigits
// in range: 23:59:59 passes, while 24:00:00 and 9:00:00 fail.
bool IsClockTime(const std::string& s) {
  return s.size() == 8 && s[2] == ':' && s[5] == ':' && TwoDigits(s, 0, 23) &&
         TwoDigits(s, 3, 59) && TwoDigits(s, 6, 59);
}

// The whole of a file into text; an error message, or "" when it was read.
std::string ReadFile(const std::string& path, std::string& text) {
  // Cleared so that strerror reports this open or read rather than an earlier failure.
  errno = 0;
  // fclose as the deleter closes the file on every return; after a failed open the pointer is null
  // and nothing is closed.
  const std::unique_ptr<std::FILE, int (*)(std::FILE*)> f(std::fopen(path.c_str(), "rb"), std::fclose);
  if (!f) return "cannot read the key file " + path + ": " + std::strerror(errno);
  char buf[65536];
  // Reads in 64 KiB chunks, appending until fread returns 0, which happens at end of file or on an
  // error that ferror then tells apart.
  for (size_t n; (n = std::fread(buf, 1, sizeof buf, f.get())) > 0;) text.append(buf, n);
  if (std::ferror(f.get())) return "cannot read the key file " + path + ": " + std::strerror(errno);
  return "";
}

// A key file is one script; the line end that editors put after its last line is no key.
std::string ReadKeyFile(const std::string& path, std::string& script) {
  if (std::string error = ReadFile(path, script); !error.empty()) return error;
  // One \n is removed and then one \r, so a final \r\n goes as a unit; any earlier line ends stay
  // in the script as keys.
  if (script.ends_with('\n')) script.pop_back();
  if (script.ends_with('\r')) script.pop_back();
  return "";
}

std::string TakeKeys(Options& o, const std::string& script) {
  try {
    // o.keys is assigned only when parsing succeeds; a thrown invalid_argument becomes the error
    // message.
    o.keys = scr::ParseKeyScript(script);
  } catch (const std::invalid_argument& e) {
    return std::string("bad key script: ") + e.what();
  }
  return "";
}

// Fills one option from its value; an error message, or empty when the value is good.
std::string TakeOption(Options& o, const std::string& name, const std::string& value) {
  if (name == "--time") {
    // An empty --time fails here too, while an empty --keys is left to the parser.
    if (!IsClockTime(value)) return "--time wants HH:MM:SS (00:00:00 to 23:59:59), not " + scr::Excerpt(value);
    o.time = value;
  } else if (name == "--keys") {
    return TakeKeys(o, value);
  } else if (name == "--keys-file") {
    std::string script;
    if (std::string error = ReadKeyFile(value, script); !error.empty()) return error;
    return TakeKeys(o, script);
  } else if (name == "--trace") {
    if (value.empty()) return "--trace wants a file name";
    o.trace_path = value;
  } else {
    // Reached only for --png, because the caller passes only names that IsValueOption accepts.
    if (value.empty()) return "--png wants a file name";
    o.png_path = value;
  }
  return "";
}

bool IsValueOption(const std::string& name) {
  return name == "--time" || name == "--keys" || name == "--keys-file" || name == "--trace" ||
         name == "--png";
}

// Options that may not come together: a second one of a kind, both ways of giving keys.
std::string Clash(const std::vector<std::string>& seen, const std::string& name) {
  // Each option is checked against every earlier one, so a repeat or the other key form is caught
  // in either order.
  for (const std::string& s : seen) {
    if (s == name) return name + " given twice";
    if ((s == "--keys" && name == "--keys-file") || (s == "--keys-file" && name == "--keys"))
      return "--keys and --keys-file both given (one script only)";
  }
  return "";
}

// Both outputs written to one file would leave only the picture of the two.
bool SameFile(const std::string& a, const std::string& b) {
  namespace fs = std::filesystem;
  std::error_code ea, eb;
  // weakly_canonical also accepts paths that do not exist yet, as output files may not; if either
  // call fails, the plain strings are compared.
  const fs::path pa = fs::weakly_canonical(a, ea), pb = fs::weakly_canonical(b, eb);
  if (ea || eb) return a == b;
  if (pa == pb) return true;
  std::error_code e;
  // With the error_code form, equivalent returns false instead of throwing when either file is
  // missing.
  return fs::equivalent(pa, pb, e);  // two names of one file (a hard link)
}

}  // namespace

const char* UsageText() {
  return "usage: replay PROGRAM [--time HH:MM:SS] [--keys SCRIPT | --keys-file FILE] [--trace FILE]\n"
         "                      [--png FILE]\n"
         "       replay --every-problem-runs\n"
         "  PROGRAM      varlum1, varlum2, kobrix1, kobrix2 or tessup\n"
         "  --time       what the clock shows for the whole run (default 12:00:00)\n"
         "  --keys       the keys typed: printable characters, {Enter} {BS} {Del} {Space}\n"
         "               {F1}..{F12} {Ctrl-L} {Left} {Right} {Up} {Down} {{} {Close}\n"
         "  --keys-file  the same script read from FILE (a line end after it is ignored),\n"
         "               for scripts too long for a command line\n"
         "  --trace      write one line per screen operation to FILE\n"
         "  --png        write the final screen to FILE (not the trace's file)\n"
         "  --every-problem-runs  list the runs of tools/replay/trace_every_problem: trace\n"
         "               name, program, clock and keys, tab-separated, one run a line\n";
}

ParseResult ParseArguments(const std::vector<std::string>& args) {
  // This is accepted only as the sole argument; next to anything else it falls through as an
  // unknown option.
  if (args.size() == 1 && args[0] == "--every-problem-runs") return ListEveryProblemRun{};
  Options o;
  std::vector<std::string> seen;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    // Help is answered where it is met, so an error in an earlier argument is returned first.
    if (arg == "-h" || arg == "--help") return Usage{};
    // Any argument starting with - is taken as an option, so a program name cannot begin with one.
    if (arg.starts_with("-")) {
      std::string name = arg, value;
      // This handles the --name=value form; --keys= gives an empty value.
      const size_t eq = arg.find('=');
      if (eq != std::string::npos) {
        name = arg.substr(0, eq);
        value = arg.substr(eq + 1);
      }
      if (!IsValueOption(name)) return ArgumentError{"unknown option " + scr::Excerpt(name)};
      if (std::string clash = Clash(seen, name); !clash.empty()) return ArgumentError{clash};
      seen.push_back(name);
      if (eq == std::string::npos) {
        if (i + 1 >= args.size()) return ArgumentError{name + " wants a value"};
        // The next argument is taken as the value even when it starts with -.
        value = args[++i];
      }
      std::string error = TakeOption(o, name, value);
      if (!error.empty()) return ArgumentError{error};
      continue;
    }
    if (o.program != nullptr) return ArgumentError{"one program only, not also " + scr::Excerpt(arg)};
    o.program = FindProgram(arg);
    if (o.program == nullptr)
      return ArgumentError{"unknown program " + scr::Excerpt(arg) + " (one of " + ProgramNames() + ")"};
  }
  if (o.program == nullptr) return ArgumentError{"no program named (one of " + ProgramNames() + ")"};
  // The two paths are compared only when both outputs are named.
  if (o.trace_path && o.png_path && SameFile(*o.trace_path, *o.png_path))
    return ArgumentError{"--trace and --png name the same file " + *o.png_path};
  return o;
}

}  // namespace replay
