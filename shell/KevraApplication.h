// KevraApplication: Kevradesk's application object. A database error that a screen's handler
// did not catch itself (a read failing while a list loads, a screen opening on a locked file)
// would leave the event loop and end the program with the user's unsaved work; it is reported
// in a box instead, and the program carries on. It also keeps the rules every widget follows
// (common/ui/WidgetRules.h).
#pragma once

#include <QApplication>
#include <functional>

namespace kevra {

class KevraApplication : public QApplication {
public:
    KevraApplication(int &argc, char **argv);
    bool notify(QObject *receiver, QEvent *event) override;
};

// Runs one delivery of an event. A database error is shown over the active window and the
// event counts as not handled; any other exception is left alone.
bool deliverReportingDbErrors(const std::function<bool()> &deliver);

} // namespace kevra
