// Preview: shows a report the way the designer's runtime did: laid out, in a modal print
// preview from which the user prints (to a printer or a PDF file); the caller continues when the
// preview closes, and the report then ends, releasing the rows it was handed.
//
// Tests never open the dialog: they install a preview hook, which receives the laid-out pages
// in its place.
#pragma once

#include "common/report/Layout.h"

#include <functional>

class QWidget;

namespace kevra::report {

using PreviewHook = std::function<void(const Layout &)>;

// Replaces the preview (an empty hook restores the dialog). Returns the previous hook.
PreviewHook SetPreviewHook(PreviewHook hook);

// Lays the report out (with the platform's date of today for "%d"), shows it modally, then
// terminates the report.
void ShowReport(Report &report, QWidget *parent = nullptr);

} // namespace kevra::report
