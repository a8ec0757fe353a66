// The dialog tests make widgets; the shared Qt test application provides the
// QApplication they need.
#pragma once

#include "platform/qt/qt_test_app.h"

namespace dialog_test {

using qt_test::HayWidgets;

}  // namespace dialog_test
