/*
 * Runs core code and turns any exception into a false result, showing every kind in an error box
 * except SilentAbort, which shows nothing.
 */
#include "gui/base/core_guard.h"

#include <exception>
#include <new>

#include "base/cp932.h"
#include "base/errors.h"

namespace osmet {

bool GuardCore(Ui& ui, const std::function<void()>& action) {
  try {
    action();
    return true;
  } catch (const SilentAbort&) {
  } catch (const Error& error) {
    ui.ShowMessage(MessageKind::Error, error.Text(), MessageButtons::Ok);
  } catch (const std::bad_alloc&) {
    // Handlers are tried from the top down, so this one and the Error handler must stay above
    // std::exception; here the text is fixed rather than taken from what().
    ui.ShowMessage(MessageKind::Error, cp932::FromUtf8("out of memory"), MessageButtons::Ok);
  } catch (const std::exception& error) {
    ui.ShowMessage(MessageKind::Error, cp932::FromUtf8(error.what()), MessageButtons::Ok);
  }
  return false;
}

}  // namespace osmet
