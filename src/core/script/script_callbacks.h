#pragma once
// The host interface of the interpreter: the nine callbacks through which a
// host answers its declared routines, its objects, the message of its error
// codes and a pause. A callback the host leaves empty is skipped: a routine
// then does nothing and returns 0, 0.0 or '', an object keeps its stored
// value, an error code has an empty message.
//
// Routine names reach the host as declared, in upper case; Index is the
// number of the declaration; the arguments hold one entry per formal
// parameter, in order. Err_CD 0 means success; any other value ends the run
// with the message ErrorProc gives for it (not examined when an object is
// set).

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "script/script_value.h"

namespace osmet::script {

enum class ObjectAccess : std::uint8_t { Get = 0, Set = 1 };  // GS_Mode

using ScriptArguments = std::vector<ScriptArgument>;

struct ScriptCallbacks {
  std::function<void(const std::string& procName, std::int32_t index, const ScriptArguments& argument,
                     std::int32_t& errCd)>
      ProcParam;
  std::function<void(const std::string& funcName, std::int32_t index, const ScriptArguments& argument,
                     std::int32_t& errCd, std::int64_t& resultValue)>
      IntFuncParam;
  std::function<void(const std::string& funcName, std::int32_t index, const ScriptArguments& argument,
                     std::int32_t& errCd, double& resultValue)>
      RealFuncParam;
  std::function<void(const std::string& funcName, std::int32_t index, const ScriptArguments& argument,
                     std::int32_t& errCd, std::string& resultValue)>
      StrFuncParam;
  std::function<void(std::int32_t errorCd, std::string& errMessage)> ErrorProc;
  std::function<void(const std::string& objName, std::int32_t index, ObjectAccess gsMode, std::int32_t& errCd,
                     std::int64_t& value)>
      IntObjParam;
  std::function<void(const std::string& objName, std::int32_t index, ObjectAccess gsMode, std::int32_t& errCd,
                     double& value)>
      RealObjParam;
  std::function<void(const std::string& objName, std::int32_t index, ObjectAccess gsMode, std::int32_t& errCd,
                     std::string& value)>
      StrObjParam;
  std::function<void()> PauseProc;
};

}  // namespace osmet::script
