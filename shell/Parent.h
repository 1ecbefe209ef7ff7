// Parent: the main window of Kevradesk, an MDI frame with a two-panel status bar. It owns the
// Session (login record, shared connection, account list, hand-overs, rights) that every
// screen is given.
#pragma once

#include "common/session/Session.h"

#include <QLabel>
#include <QMainWindow>
#include <QMdiArea>

namespace kevra {

class Parent : public QMainWindow {
    Q_OBJECT
public:
    // Takes a session whose connection is open and whose login record is filled.
    explicit Parent(QWidget *parent = nullptr);
    ~Parent() override;

    Session session;
    QMdiArea *mdiArea() const { return m_mdi; }
    QLabel *statusPanel(int index) const { return index == 1 ? m_panel1 : m_panel2; }

    // The main window's Load: from here the account list loads one second later.
    void Form_Load();

private:
    QMdiArea *m_mdi;
    QLabel *m_panel1;
    QLabel *m_panel2;
};

} // namespace kevra
