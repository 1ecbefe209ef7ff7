#include "common/session/DeferredStepTimer.h"

namespace kevra {

DeferredStepTimer::DeferredStepTimer(int intervalMs, std::function<void()> step, QObject *parent)
    : QObject(parent), m_step(std::move(step))
{
    m_timer.setInterval(intervalMs);
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, [this] {
        // The timer has already stopped itself; a request made by the step is a new request.
        if (m_step)
            m_step();
    });
}

void DeferredStepTimer::setEnabled(bool enabled)
{
    if (enabled) {
        if (!m_timer.isActive()) // a request while one is pending merges into it
            m_timer.start();
    } else {
        m_timer.stop();
    }
}

void DeferredStepTimer::fire()
{
    if (!m_timer.isActive())
        return;
    m_timer.stop();
    if (m_step)
        m_step();
}

} // namespace kevra
