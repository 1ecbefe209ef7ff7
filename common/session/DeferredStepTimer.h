// DeferredStepTimer: a step that must not run inside the current event (a window must first be
// shown, a save must first finish, a dialog must first close). The requester enables it; after
// the interval it disables itself and runs the step once. Requests made before the tick merge
// into one run. Tests call fire() instead of waiting.
#pragma once

#include <QObject>
#include <QTimer>
#include <functional>

namespace kevra {

class DeferredStepTimer : public QObject {
    Q_OBJECT
public:
    DeferredStepTimer(int intervalMs, std::function<void()> step, QObject *parent = nullptr);

    // Enabled = true requests the step; false withdraws a pending request.
    void setEnabled(bool enabled);
    bool isEnabled() const { return m_timer.isActive(); }
    int interval() const { return m_timer.interval(); }
    void setStep(std::function<void()> step) { m_step = std::move(step); }
    // Runs the pending step now, as the tick would; nothing happens when none is pending.
    void fire();

private:
    QTimer m_timer;
    std::function<void()> m_step;
};

} // namespace kevra
