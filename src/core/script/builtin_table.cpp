/*
 * Holds the fixed list of built-in routines, each a declaration line in the DeclarePrototype form
 * paired with its behaviour, and hands it out through BuiltinTable. The Index numbers group the
 * entries by result: $000x are procedures, $1xxx return String, $2xxx Integer and $3xxx Real, each
 * group in rising order. The six pointer conversions (PtrToStr, IntToPtr, FloatToPtr, StrToPtr,
 * PtrToInt, PtrToFloat) have a nullptr behaviour and so are declared but end a call with the
 * undeclared-routine error.
 */
#include <array>

#include "script/builtin_routines.h"

namespace osmet::script {
namespace {

// The size must equal the entry count, here 34: more initialisers fail to compile, while fewer
// leave trailing entries with an empty declaration and nullptr behaviour, so an added routine
// needs the count raised with it.
constexpr std::array<BuiltinEntry, 34> kBuiltins = {{
    {"procedure ProcessMessages; Index $0001;", ProcessMessagesRoutine},
    {"procedure Sleep(Milliseconds:Integer); Index $0002;", SleepRoutine},
    {"procedure Pause; Index $0003;", PauseRoutine},
    {"function Copy(S:String;Start,Length:Integer):String; Index $1001;", CopyRoutine},
    {"function Delete(S:String;Index,Count:Integer):String; Index $1002;", DeleteRoutine},
    {"function InputBox(ACaption,APrompt,ADefault:String):String; Index $1003;", InputBoxRoutine},
    {"function Insert(Source:String;S:String;Index:Integer):String; Index $1004;", InsertRoutine},
    {"function IntToStr(Value:Integer):String; Index $1005;", IntToStrRoutine},
    {"function LowerCase(S:String):String; Index $1006;", LowerCaseRoutine},
    {"function Trim(S:String):String; Index $1007;", TrimRoutine},
    {"function TrimLeft(S:String):String; Index $1008;", TrimLeftRoutine},
    {"function TrimRight(S:String):String; Index $1009;", TrimRightRoutine},
    {"function UpperCase(S:String):String; Index $100A;", UpperCaseRoutine},
    {"function FloatToStr(Value:Real):String; Index $100B;", FloatToStrRoutine},
    {"function PtrToStr(p:Integer):String; Index $100C;", nullptr},
    {"function CompareStr(S1,S2:String):Integer; Index $2001;", CompareStrRoutine},
    {"function Exec(Path,CmdLine:String;Wait:Integer):Integer; Index $2002;", ExecRoutine},
    {"function Length(S:String):Integer; Index $2003;", LengthRoutine},
    {"function MessageBox(Text,Caption:String;Flags:Integer):Integer; Index $2004;", MessageBoxRoutine},
    {"function Pos(Substr:String;S:String): Integer; Index $2005;", PosRoutine},
    {"function Shell(Path,CmdLine:String):Integer; Index $2006;", ShellRoutine},
    {"function StrToInt(S: String):Integer; Index $2007;", StrToIntRoutine},
    {"function IsDefine(S:String):Integer; Index $2008;", IsDefineRoutine},
    {"function Trunc(X:Real):Integer; Index $2009;", TruncRoutine},
    {"function Round(X:Real):Integer; Index $200A;", RoundRoutine},
    {"function RegisterRoutine(D,A,G,R:String):Integer; Index $200B;", RegisterRoutineRoutine},
    {"function IntToPtr(i:Integer):Integer; Index $200C;", nullptr},
    {"function FloatToPtr(f:Real):Integer; Index $200D;", nullptr},
    {"function StrToPtr(s:String):Integer; Index $200E;", nullptr},
    {"function PtrToInt(p:Integer):Integer; Index $200F;", nullptr},
    {"function Frac(X:Real):Real; Index $3001;", FracRoutine},
    {"function Int(X:Real):Real; Index $3002;", IntRoutine},
    {"function StrToFloat(S:String):Real; Index $3003;", StrToFloatRoutine},
    {"function PtrToFloat(p:Integer):Real; Index $3004;", nullptr},
}};

}  // namespace

// The span views the constexpr array itself, which lives for the whole program, so callers may
// keep it; no entries are copied.
std::span<const BuiltinEntry> BuiltinTable() { return kBuiltins; }

}  // namespace osmet::script
