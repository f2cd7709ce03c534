// every_problem_traces: what a learner sees, held by hashes. Every problem of the five programs
// is run alone, each program's list in order and view mode, at every clock seed (a sample of
// them under the sanitizers), as tools/replay/trace_every_problem runs them; the hash of each
// trace is compared with the one recorded in tests/traces/every_problem.hashes.
//
//   every_problem_traces HASH_FILE            compare; names every run whose trace changed
//   every_problem_traces --record HASH_FILE   write the hashes of every run at every seed
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cinttypes>
#include <cstdio>
#include <exception>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/keys.h"
#include "tools/replay/every_problem.h"

namespace {

using replay::TraceResult;
using replay::TraceRun;

// The key of a run in the hash file: "kobrix1 3 07:13:29".
std::string Key(const TraceRun& run) {
  return std::string(run.program->name) + " " + run.what + " " + run.clock;
}

// How a message names a run.
std::string Describe(const TraceRun& run) {
  std::string what = run.what == "list" ? "the whole list"
                     : run.what == "view" ? "view mode"
                                          : "problem " + run.what;
  return std::string(run.program->name) + " " + what + " at " + run.clock;
}

// Runs them in worker processes, one per core: each run is independent, and a process of its
// own keeps any state a run leaves behind away from the others.
std::vector<TraceResult> RunAll(const std::vector<TraceRun>& runs) {
  const size_t bytes = std::max<size_t>(1, runs.size() * sizeof(TraceResult));
  void* shared = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
  if (shared == MAP_FAILED) throw std::runtime_error("cannot map memory for the results");
  auto* results = static_cast<TraceResult*>(shared);
  const unsigned workers = std::clamp(std::thread::hardware_concurrency(), 1u, 16u);
  std::vector<pid_t> pids;
  for (unsigned w = 0; w < workers; ++w) {
    const pid_t pid = fork();
    if (pid < 0) throw std::runtime_error("cannot start a worker process");
    if (pid == 0) {
      for (size_t i = w; i < runs.size(); i += workers) {
        try {
          results[i] = replay::RunForHash(runs[i]);
        } catch (const std::exception& e) {
          std::fprintf(stderr, "%s failed: %s\n", Describe(runs[i]).c_str(), e.what());
          results[i] = TraceResult{0, -1};
        }
      }
      std::fflush(nullptr);
      _exit(0);
    }
    pids.push_back(pid);
  }
  bool workers_ok = true;
  for (pid_t pid : pids) {
    int status = 0;
    waitpid(pid, &status, 0);
    workers_ok = workers_ok && WIFEXITED(status) && WEXITSTATUS(status) == 0;
  }
  std::vector<TraceResult> out(results, results + runs.size());
  munmap(shared, bytes);
  if (!workers_ok) throw std::runtime_error("a worker process did not finish");
  return out;
}

std::string HashLine(const TraceRun& run, const TraceResult& r) {
  char hash[32];
  std::snprintf(hash, sizeof hash, "%016" PRIx64, r.hash);
  return Key(run) + " " + hash + " " + std::to_string(r.status);
}

int Record(const std::string& path) {
  const std::vector<TraceRun> runs = replay::EveryProblemRuns(replay::ClockSeedsEvery());
  const std::vector<TraceResult> results = RunAll(runs);
  std::ofstream out(path, std::ios::trunc);
  out << "# program, problem (or list, view), clock, FNV-1a hash of the trace, exit status.\n"
         "# Written by every_problem_traces --record; see the README before recording.\n";
  for (size_t i = 0; i < runs.size(); ++i) out << HashLine(runs[i], results[i]) << "\n";
  out.close();
  if (!out) {
    std::cerr << "every_problem_traces: cannot write " << path << "\n";
    return 1;
  }
  std::cout << "recorded " << runs.size() << " runs in " << path << "\n";
  return 0;
}

// Key -> "hash status" as recorded.
bool ReadRecorded(const std::string& path, std::map<std::string, std::string>& recorded) {
  std::ifstream in(path);
  if (!in) return false;
  for (std::string line; std::getline(in, line);) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream fields(line);
    std::string program, what, clock, hash, status;
    fields >> program >> what >> clock >> hash >> status;
    recorded[program + " " + what + " " + clock] = hash + " " + status;
  }
  return true;
}

int Compare(const std::string& path) {
  std::map<std::string, std::string> recorded;
  if (!ReadRecorded(path, recorded)) {
    std::cerr << "every_problem_traces: cannot read the recorded hashes " << path << "\n";
    return 1;
  }
  // Every seed, or under the sanitizers the sample that the other every-seed tests run.
  const std::vector<int> seeds = drilltest::ClockSeeds();
  const bool every_seed = seeds == replay::ClockSeedsEvery();
  const std::vector<TraceRun> runs = replay::EveryProblemRuns(seeds);
  const std::vector<TraceResult> results = RunAll(runs);
  int changed = 0;
  for (size_t i = 0; i < runs.size(); ++i) {
    const std::string line = HashLine(runs[i], results[i]);
    const auto it = recorded.find(Key(runs[i]));
    if (it == recorded.end()) {
      std::cout << Describe(runs[i]) << ": no hash recorded\n";
      ++changed;
    } else if (line != it->first + " " + it->second) {
      std::cout << Describe(runs[i]) << ": the trace changed"
                << (results[i].status != 0
                        ? " (exit status " + std::to_string(results[i].status) + ")"
                        : "")
                << "\n";
      ++changed;
    }
    recorded.erase(Key(runs[i]));
  }
  // With every seed run, a recorded run that no longer exists (a problem fewer) is a change too.
  if (every_seed)
    for (const auto& [key, value] : recorded) {
      std::cout << key << ": recorded, but no such run any more\n";
      ++changed;
    }
  std::cout << runs.size() << " runs, " << changed << " changed\n";
  if (changed > 0)
    std::cout << "If the change is intended, record new hashes"
                 " (README, \"Traces of every problem\").\n";
  return changed == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  try {
    if (args.size() == 2 && args[0] == "--record") return Record(args[1]);
    if (args.size() == 1 && !args[0].starts_with("-")) return Compare(args[0]);
  } catch (const std::exception& e) {
    std::cerr << "every_problem_traces: " << e.what() << "\n";
    return 1;
  }
  std::cerr << "usage: every_problem_traces HASH_FILE | --record HASH_FILE\n";
  return 2;
}
