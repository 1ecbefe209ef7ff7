// Navigation: the start screen, a child window greeting the user ("Welcome " + name) with the
// company and today's date. It shows the daily summary of a chosen day (recomputed two seconds
// after a request through TodayTimer), quick links that open the most used screens under the
// menus' rights, six troubleshooting questions that open help topics, and the user's own notes.
#pragma once

#include "common/db/Recordset.h"
#include "common/session/DeferredStepTimer.h"

#include <QDate>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QList>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QWidget>
#include <functional>

namespace kevra {

class Session;

class Navigation : public QWidget {
    Q_OBJECT
public:
    explicit Navigation(Session &session, QWidget *parent = nullptr);
    ~Navigation() override;

    struct Link {
        QString group; // "RecordNew" or "ViewRep"
        int index;
        QString caption;
        int right;
        QString screen;
    };
    static const QList<Link> &links();
    static const QStringList &troubleCaptions();

    // How a link opens its screen (the main window's rights check and child opening).
    std::function<void(const QString &screen, int right)> openLinkHandler;
    // Enables the links whose screens exist.
    void setLinkAvailability(const std::function<bool(const QString &screen)> &available);
    QLabel *linkLabel(const QString &group, int index) const;

    QDate SummaryDate;
    DeferredStepTimer TodayTimer;

    QLineEdit *CoTxt;
    QLabel *DtLbl;
    QDateEdit *PositionDt;
    QPushButton *PrevBttn;
    QPushButton *NextBttn;
    QLabel *SLbl;
    QLabel *CLbl[4];
    QLabel *DLbl[4];
    QList<QLabel *> Trouble;
    QPlainTextEdit *NotesTxt;
    QPushButton *SaveBttn;
    QPushButton *CancelBttn;

public slots:
    void RefreshDailySummary();
    void PrevBttn_Click();
    void NextBttn_Click();
    void PositionDt_Change(const QDate &date);
    void Link_Click(const QString &group, int index);
    void Trouble_Click(int index);
    void SaveBttn_Click();
    void CancelBttn_Click();

private:
    void Form_Load();
    void loadNotes();
    void moveDay(int days);
    QWidget *buildLinks();
    QWidget *buildSummary();
    QWidget *buildNotes();

    Session &m_session;
    db::Recordset NotesRst;
    QHash<QString, QLabel *> m_links;
};

} // namespace kevra
