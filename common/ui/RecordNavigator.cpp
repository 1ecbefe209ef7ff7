/*
 * Steers a document screen through its stored records by putting a key into Session::LedgerRef and
 * calling the screen back to read it. The object doesn't track what is on screen: the caller
 * passes in whether a new record is shown and the shown key. Browsing and deleting reread the key
 * list first, so positions count within the current list. When a right is missing or nothing is
 * stored, browsing returns before the session is changed.
 */
#include "common/ui/RecordNavigator.h"

#include "common/db/DbError.h"
#include "common/session/Session.h"
#include "common/ui/MsgBox.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QWidget>

namespace kevra::ui {

namespace {
const QString kNoRecordFound = QStringLiteral("No Record Found");
}

// The callbacks are only stored here, so the key list stays empty until the first reload(). The
// session and the screen are not owned and must outlive this object.
RecordNavigator::RecordNavigator(Session &session, QWidget *screen, int newRight, int browseRight,
                                 std::function<std::vector<qint64>()> storedKeys,
                                 std::function<void()> openHandedOver, std::function<void()> startNew)
    : m_session(session), m_screen(screen), m_newRight(newRight), m_browseRight(browseRight),
      m_storedKeys(std::move(storedKeys)),
      m_openHandedOver(std::move(openHandedOver)), m_startNew(std::move(startNew))
{
}

void RecordNavigator::reload()
{
    m_keys = m_storedKeys();
}

int RecordNavigator::positionOf(qint64 key) const
{
    // The scan runs to the end, so a repeated key gives its last position: 7 in 5, 7, 7 gives 2.
    int found = -1;
    for (int i = 0; i < int(m_keys.size()); ++i) {
        if (m_keys[size_t(i)] == key)
            found = i;
    }
    return found;
}

// The position must lie within m_keys, as nothing checks it here. The session is filled before the
// callback, which reads the key from it.
void RecordNavigator::open(int position)
{
    m_session.LedgerRef = m_keys[size_t(position)];
    m_session.LOpen = true;
    m_openHandedOver();
}

void RecordNavigator::previous(bool newRecord, qint64 shownKey)
{
    reload();
    if (m_keys.empty() || !m_session.CheckUserRight(m_browseRight))
        return;
    int position = int(m_keys.size()) - 1; // a new record: the highest serial
    // A shown key that is no longer stored leaves the position at the end. With keys 3, 5, 9: from
    // 5 it opens 3, from 3 it stays on 3, and from a missing 7 it opens 9.
    if (!newRecord) {
        const int shown = positionOf(shownKey);
        if (shown >= 0)
            position = qMax(shown - 1, 0);
    }
    open(position);
}

void RecordNavigator::next(bool newRecord, qint64 shownKey)
{
    reload();
    if (m_keys.empty() || !m_session.CheckUserRight(m_browseRight))
        return;
    if (newRecord) {
        MsgInfo(QStringLiteral("You have aleady been on the last record."), QStringLiteral("Last Record"), m_screen);
        return;
    }
    // The last position also serves a key that is gone from the list. With keys 3, 5, 9: from 3 it
    // opens 5, and from 9 the minimum of 3 and 2 opens 9 again.
    int position = int(m_keys.size()) - 1;
    const int shown = positionOf(shownKey);
    if (shown >= 0)
        position = qMin(shown + 1, int(m_keys.size()) - 1);
    open(position);
}

void RecordNavigator::retrieveLastSaved(qint64 lastSavedKey)
{
    reload();
    if (m_keys.empty())
        return;
    // The list only tells whether anything is stored. The key is not looked up in it, so the
    // callback may be given one whose record is gone.
    m_session.LedgerRef = lastSavedKey;
    m_openHandedOver();
}

void RecordNavigator::add(bool newRecord)
{
    if (!m_session.CheckUserRight(m_newRight))
        return;
    if (newRecord) {
        MsgInfo(QStringLiteral("You have already been adding a new record. To clear the changes, click on CANCEL "
                               "button."),
                QStringLiteral("Cannot Add"), m_screen);
        return;
    }
    m_startNew();
}

bool RecordNavigator::maySave(bool newRecord)
{
    return !newRecord || m_session.CheckUserRight(m_newRight);
}

void RecordNavigator::cancel(bool newRecord, qint64 shownKey)
{
    if (newRecord) {
        m_startNew();
        return;
    }
    // Read back the record on the screen, whatever another screen put into the hand-over since.
    m_session.LedgerRef = shownKey;
    m_openHandedOver();
}

// A new record is started only once removeStored has returned. Each refusal, a declined question
// and a DbError return earlier and leave the shown record in place.
void RecordNavigator::deleteShown(bool newRecord, qint64 shownKey, qint64 shownDocNo,
                                  const std::function<void(qint64)> &removeStored, const QString &failureLead,
                                  const std::function<std::optional<QString>(qint64)> &refusal)
{
    if (newRecord) {
        MsgInfo(QStringLiteral("Select a record to be deleted."), kNoRecordFound, m_screen);
        return;
    }
    reload();
    if (m_keys.empty()) {
        MsgInfo(QStringLiteral("There is no record to be deleted."), kNoRecordFound, m_screen);
        return;
    }
    try {
        // An empty refusal function is tested first because calling it would throw; it means
        // nothing stands against the delete.
        if (const std::optional<QString> refused = refusal ? refusal(shownKey) : std::nullopt) {
            MsgInfo(*refused, QStringLiteral("Cannot Delete"), m_screen);
            return;
        }
    } catch (const db::DbError &e) {
        MsgInfo(failureLead + e.message(), QStringLiteral("Cannot Delete"), m_screen);
        return;
    }
    const QString question =
        QStringLiteral("Are you sure, you want to delete this transaction, Serial No. ") + QString::number(shownDocNo) +
        QStringLiteral("? Deleting this transaction will remove all the ledger entries in accounts relating to this "
                       "transaction.");
    if (MsgYesNo(question, QStringLiteral("Delete Confirmation"), m_screen) != MsgResult::Yes)
        return;
    try {
        removeStored(shownKey);
    } catch (const db::DbError &e) {
        MsgInfo(failureLead + e.message(), QStringLiteral("Cannot Delete"), m_screen);
        return;
    }
    m_startNew();
}

void RecordNavigator::reportMissing()
{
    MsgInfo(QStringLiteral("Last saved record not found. You may have deleted it or you may not have saved any record "
                           "yet."),
            QStringLiteral("Record Not Found"), m_screen);
}

void RecordNavigator::showCancelMark(QCheckBox *box)
{
    QFont f = box->font();
    f.setBold(box->isChecked());
    box->setFont(f);
    QPalette p = box->palette();
    p.setColor(QPalette::WindowText, box->isChecked() ? QColor(255, 0, 0) : QColor(64, 64, 64));
    box->setPalette(p);
}

bool RecordNavigator::isSaveShortcut(const QWidget *screen, QObject *watched, QEvent *event)
{
    // These two tests make the casts below valid.
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType())
        return false;
    const auto *key = static_cast<QKeyEvent *>(event);
    const auto *w = static_cast<QWidget *>(watched);
    return key->key() == Qt::Key_S && key->modifiers() == Qt::ControlModifier && !key->isAutoRepeat() &&
           w->window() == screen->window() && (w == screen || screen->isAncestorOf(w));
}

QString RecordNavigator::lastKeyText() const
{
    return m_keys.empty() ? QString() : QString::number(m_keys.back());
}

// lastSavedKey is written only when a record was handed over; otherwise the caller's value stays.
void RecordNavigator::openFirst(qint64 &lastSavedKey)
{
    m_startNew();
    if (m_session.LOpen) {
        lastSavedKey = m_session.LedgerRef;
        m_openHandedOver();
    }
}

void RecordNavigator::unload()
{
    if (m_unloaded)
        return;
    // Set before the rest, so a repeated call can't zero a key handed over since.
    m_unloaded = true;
    m_session.LedgerRef = 0;
    m_session.RequestDailySummary();
}

} // namespace kevra::ui
