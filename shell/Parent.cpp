#include "shell/Parent.h"

#include <QStatusBar>

namespace kevra {

Parent::Parent(QWidget *parent)
    : QMainWindow(parent), m_mdi(new QMdiArea(this)), m_panel1(new QLabel(this)), m_panel2(new QLabel(this))
{
    setCentralWidget(m_mdi);
    statusBar()->addWidget(m_panel1, 1);
    statusBar()->addPermanentWidget(m_panel2);
    session.messageParent = this;
}

Parent::~Parent()
{
    session.closeAll();
}

void Parent::Form_Load()
{
    setWindowTitle(QStringLiteral("Kevrabooks - ") + session.BizName);
    session.AccTimer.setEnabled(true);
}

} // namespace kevra
