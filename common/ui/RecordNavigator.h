// RecordNavigator: the record buttons a document screen shares (Previous, Next, Retrieve Last
// Saved, Add, Cancel, Delete with its question), the cancel mark's look, Ctrl+S and the
// closing hand-over, over the year's stored documents of the screen's type in serial order.
//
// A record is opened the way another screen opens one: its key goes into Session::LedgerRef
// with LOpen set, and the screen's EditingRecord reads it from there.
//
// Usage (a member made after the screen's store; the screen keeps NewRecord and the shown key):
//     m_records(session, this, kind.newRight, kind.browseRight, [this] { return ui::keysOf(m_store.headerSet()); },
//               [this] { EditingRecord(); }, [this] { NewVoucher(); })
//     void Screen::PrevBttn_Click() { m_records.previous(NewRecord, TranNo->text().toLongLong()); }
#pragma once

#include <QString>
#include <functional>
#include <optional>
#include <vector>

class QCheckBox;
class QCloseEvent;
class QEvent;
class QObject;
class QWidget;

namespace kevra {
class Session;
}

namespace kevra::ui {

class RecordNavigator {
public:
    RecordNavigator(Session &session, QWidget *screen, int newRight, int browseRight,
                    std::function<std::vector<qint64>()> storedKeys, std::function<void()> openHandedOver,
                    std::function<void()> startNew);

    // Reads the stored keys again; keys() are those last read, in serial order.
    void reload();
    const std::vector<qint64> &keys() const { return m_keys; }
    // The position of a key among keys(), -1 when it is not there.
    int positionOf(qint64 key) const;
    // The last of keys() as the screen's hidden key box shows it; empty when there is none.
    QString lastKeyText() const;

    // The screen's first record: a new one, then the handed-over one when Session::LOpen is set,
    // whose key becomes the last saved.
    void openFirst(qint64 &lastSavedKey);

    // Previous: from a new record the highest serial, else the one before the shown (the
    // first stays). Next: the one after the shown (the last stays); refused on a new record.
    // Both need the browse right.
    void previous(bool newRecord, qint64 shownKey);
    void next(bool newRecord, qint64 shownKey);
    // Retrieve Last Saved: the record saved last on this screen, when the year has any.
    void retrieveLastSaved(qint64 lastSavedKey);
    // Add: a new record; it needs the new-record right and is refused while one is being added.
    void add(bool newRecord);
    // Whether the record on the screen may be saved: a new one needs the new-record right,
    // however the screen was opened (a drill-down checks only the browse right).
    bool maySave(bool newRecord);
    // Cancel: a new record starts again; a stored one is read back from the store.
    void cancel(bool newRecord, qint64 shownKey);
    // Delete: refused on a new record or an empty year, or with `refusal`'s text when it gives
    // one (before the user is asked, so nobody confirms a delete that cannot happen), else asked;
    // removeStored deletes the record in its transaction. A failure is shown after failureLead;
    // a success starts a new record.
    void deleteShown(bool newRecord, qint64 shownKey, qint64 shownDocNo, const std::function<void(qint64)> &removeStored,
                     const QString &failureLead,
                     const std::function<std::optional<QString>(qint64)> &refusal = {});
    // The box shown when the handed-over record cannot be found.
    void reportMissing();

    // The cancel tick box: bold red when ticked, plain grey otherwise.
    static void showCancelMark(QCheckBox *box);
    // Ctrl+S pressed anywhere in the screen (not held down).
    static bool isSaveShortcut(const QWidget *screen, QObject *watched, QEvent *event);
    // On the first close: the hand-over is cleared and the daily summary asked for.
    void unload();

private:
    void open(int position);

    Session &m_session;
    QWidget *m_screen;
    int m_newRight;
    int m_browseRight;
    std::function<std::vector<qint64>()> m_storedKeys;
    std::function<void()> m_openHandedOver;
    std::function<void()> m_startNew;
    std::vector<qint64> m_keys;
    bool m_unloaded = false;
};

// The keys of a header set whose rows carry a tranNo.
template <typename Headers> std::vector<qint64> keysOf(const Headers &headers)
{
    std::vector<qint64> keys;
    keys.reserve(headers.size());
    for (const auto &h : headers)
        keys.push_back(h.tranNo);
    return keys;
}

} // namespace kevra::ui
