// ScreenRegistry: how the main window finds the screens of every subsystem. Each screen is
// registered once by its system name ("BankPayments") with a function that builds it; a menu
// item or start-screen link whose screen has no entry stays disabled. Plugging in a finished
// screen is one line in registerScreens (Screens.cpp).
#pragma once

#include <QHash>
#include <QString>
#include <functional>

class QWidget;

namespace kevra {

class Session;

// Builds a screen: child windows get no parent (the MDI area adopts them), modal dialogs get
// the main window.
using ScreenOpener = std::function<QWidget *(Session &, QWidget *)>;

class ScreenRegistry {
public:
    void add(const QString &name, ScreenOpener opener) { m_openers.insert(name, std::move(opener)); }
    // The usual case: a screen class with the constructor (Session &, QWidget *parent).
    template <class Screen>
    void add(const QString &name)
    {
        add(name, [](Session &s, QWidget *parent) -> QWidget * { return new Screen(s, parent); });
    }
    void remove(const QString &name) { m_openers.remove(name); }
    bool contains(const QString &name) const { return m_openers.contains(name); }
    ScreenOpener opener(const QString &name) const { return m_openers.value(name); }

private:
    QHash<QString, ScreenOpener> m_openers;
};

// Registers every screen that exists in this build.
void registerScreens(ScreenRegistry &registry);

} // namespace kevra
