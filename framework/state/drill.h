#pragma once
// The drill state: every member that routines of more than one folder share, under one name
// whose ending tells its kind (a string ends in _s, an array in _a, a string array in _sa).
// Routines talk through these members: the caller assigns the inputs right before a call and
// reads the results right after it. A routine sets all its work members on every call, read
// or not, so that each call leaves the state as its comment says; those that nothing reads
// yet are marked "written only". Members that one folder uses alone are grouped in a members
// struct of that folder's name beside this file (display_members.h, answer_members.h,
// keyboard_members.h, shell_members.h, figure_members.h); Drill inherits them all, so every
// routine reaches every member by name. If two folders turn out to need the same name, move
// it here: one name is one member.
#include <memory>
#include <string>

#include "framework/state/answer_members.h"
#include "framework/state/display_members.h"
#include "framework/state/figure_members.h"
#include "framework/state/keyboard_members.h"
#include "framework/state/shell_members.h"
#include "screen/screen.h"
#include "screen/checked_array.h"

namespace drill {

using scr::Arr;
using scr::Arr2;

struct SlotTable;

// A problem set keeps the members only it uses in a struct derived from this one.
struct ProgramMembers {
  virtual ~ProgramMembers() = default;
};

struct Drill : DisplayMembers, AnswerMembers, KeyboardMembers, ShellMembers, FigureMembers {
  explicit Drill(scr::Screen& on) : screen(on) {}
  scr::Screen& screen;
  const SlotTable* slots = nullptr;
  std::unique_ptr<ProgramMembers> program;  // the running problem set's own members

  // Program parameters (start-up).
  std::string TITLE_s;
  float SAIGO = 0;
  float KAIX = 0, KAIY = 0;

  // Current problem and attempt.
  float IM = 0;
  float KAI = 0;
  float FF = 0;
  Arr<float> SFU_a;

  // Expected and typed answers.
  float KOTAE_SU = 0;
  float KOTAE_SU1 = 0;
  Arr2<std::string> TKAI_sa;
  std::string SKAI_s, TKAI1_s, TKAI2_s;
  Arr<std::string> TANI_sa;
  Arr<std::string> KKAI_sa;
  Arr<float> XW_a, YW_a;
  std::string AINP_s;
  std::string I_s;
  std::string UB_s, UC_s;  // denominator and numerator of the fraction being typed

  // Answer-line and frame layout.
  float XW = 0, YW = 0;
  float WX1 = 0, WY1 = 0, WX2 = 0, WY2 = 0;

  // Drawing arguments of the display routines.
  std::string AA_s;
  float X = 0, Y = 0;
  float CCC1 = 0;
  std::string A_s;
  float XT = 0;
  float NROOT = 0, JYOU = 0;
  std::string B_s;
  std::string C_s;       // scratch text of the number strings and others
  float X1 = 0, Y1 = 0;  // scratch corner: text-line start, label boxes, figures
  float HABA = 0, TATE = 0, CCC2 = 0, CCC3 = 0, NAKA = 0;
  float DS = 0, DB = 0;
  std::string A2_s, A3_s;
  // Work members the display shares with the answer engine and the figure routines.
  float TA1 = 0, TA2 = 0, TA3 = 0, LE = 0, LEM = 0, TX = 0, TY = 0, TBSI = 0, TBBO = 0, NAGASA = 0, TI = 0;
  float X2 = 0, Y2 = 0, X3 = 0, X4 = 0;
  std::string TASKAI1_s, TASKAI2_s, R1A_s;

  // Shell state used across the shell's own parts and by the hooks' callers.
  std::string TAI_s;
  float FMIRU = 0, MIRU = 0;
  float JALKAI = 0, JALX = 0, JALY = 0, JALNA = 0;
  float JAKAI3 = 0;
  float AA = 0, BB = 0, CC = 0;
  float O = 0;  // never assigned: the argument of every screen clear but start-up's

  // Numbers, strings and work arrays of the problems.
  Arr<float> T_a;
  Arr<std::string> T_sa;
  Arr<std::string> F_sa;
  Arr<float> F_a;
  Arr<float> X_a, Y_a;
  Arr<std::string> X_sa;
  Arr2<float> G_a;
  Arr<std::string> RAB_sa;
  Arr<std::string> RABM_sa;
  float P = 0, II = 0, I = 0, B = 0;

  // Single-letter work members that routines of several folders share (A also carries the
  // clock seed at start-up). Z is never assigned: NumbersToStrings turns its 0 into letters.
  float A = 0, D = 0, H = 0, K = 0, L = 0, N = 0, Z = 0;

  float TA = 0;  // written only: StripEndMarks' search position
  float K1 = 0;  // scratch: right end of the title menu's title; byte lengths in the editor
};

// Dimensions every array from index 0 to its upper bound, SFU_a to the number of problems
// (start-up does this once; tests call it to get a drill state as start-up leaves it).
void DimensionArrays(Drill& d);

}  // namespace drill
