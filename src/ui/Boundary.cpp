#include "ui/Boundary.h"

#include "store/DbError.h"
#include "ui/Dialogs.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QTimer>

using namespace Qt::StringLiterals;

const QString Boundary::nothingSaved = u"データベースの処理に失敗しました。この操作による変更は保存されていません。"_s;

void Boundary::run(const std::function<void()>& handler, const QString& lead) const
{
    try {
        handler();
    } catch (const DbError& e) {
        report(e, lead);
    }
}

void Boundary::report(const DbError& error, const QString& lead) const
{
    messages.message(owner, u"%1\n\n%2"_s.arg(lead, error.message()));
}

void Boundary::afterCommit(const QString& change, const QString& step, const std::function<void()>& handler) const
{
    run(handler, u"%1は保存されましたが、%2できませんでした。"_s.arg(change, step));
}

void Boundary::onClicked(QAbstractButton* button, std::function<void()> handler) const
{
    QObject::connect(button, &QAbstractButton::clicked, owner, [*this, handler] { run(handler); });
}

void Boundary::onActivated(QComboBox* box, std::function<void(int)> handler) const
{
    QObject::connect(box, &QComboBox::activated, owner, [*this, handler](int index) { run([&] { handler(index); }); });
}

void Boundary::onDoubleClicked(QAbstractItemView* view, std::function<void(const QModelIndex&)> handler) const
{
    QObject::connect(view, &QAbstractItemView::doubleClicked, owner,
                     [*this, handler](const QModelIndex& index) { run([&] { handler(index); }); });
}

void Boundary::onTimeout(QTimer* timer, std::function<void()> handler) const
{
    QObject::connect(timer, &QTimer::timeout, owner, [*this, handler, timer] {
        try {
            handler();
        } catch (const DbError& e) {
            timer->stop();
            report(e);
        }
    });
}
