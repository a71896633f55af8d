#include "psmwritewatch.h"

#include <QTimer>
#include <QVector>

#include "kx30vocabulary.h"
#include "psmparameterio.h"
#include "psmparametertable.h"

using namespace Kx30Vocabulary;

namespace {

constexpr uint16_t kDate = 23;
constexpr uint16_t kTime = 24;
constexpr uint16_t kDateTimeWrite = 25;
constexpr uint16_t kProgram = 310;
constexpr uint16_t kProgramStep = 315;

} // namespace

PsmWriteWatch::PsmWriteWatch(QObject* parent)
    : QObject(parent)
{
}

void PsmWriteWatch::setAnswerTimeout(int ms)
{
    ms = qMax(1, ms);
    if (ms == m_answerTimeout)
        return;
    m_answerTimeout = ms;
    emit answerTimeoutChanged();
}

void PsmWriteWatch::onTelegramSent(uchar command, const QByteArray& data)
{
    if (command != ToMainControl::ParagraphWrite || data.size() < 2)
        return;
    const uint16_t written = uint16_t(uint8_t(data.at(0)) | (uint8_t(data.at(1)) << 8));
    // Some paragraphs are written through another one: the clock through 25 (date 23,
    // time 24), the colour program through the step command 315 (program 310).
    QVector<uint16_t> answering;
    if (written == kDateTimeWrite)
        answering = {kDate, kTime};
    else if (written == kProgramStep)
        answering = {kProgram};
    else
        answering = {written};
    for (uint16_t number : answering)
        watch(number);
}

void PsmWriteWatch::watch(uint16_t number)
{
    // Only the paragraphs the service menu decodes can answer a watch.
    const PsmParameterTable::Row* row = PsmParameterTable::find(number);
    if (!row || row->encoding == PsmParameterTable::Encoding::NotDecoded)
        return;

    Watch& watch = m_watches[number];
    if (!watch.timer) {
        watch.timer = new QTimer(this);
        watch.timer->setSingleShot(true);
        connect(watch.timer, &QTimer::timeout, this, [this, number] { expired(number); });
    }
    // A new write starts the wait afresh.
    watch.reread = false;
    watch.timer->start(m_answerTimeout);
}

void PsmWriteWatch::onAnswered(uint16_t paragraph)
{
    drop(paragraph);
}

void PsmWriteWatch::expired(uint16_t paragraph)
{
    auto it = m_watches.find(paragraph);
    if (it == m_watches.end())
        return;
    if (it->reread) {
        // The read went unanswered too: the editors show the last report.
        drop(paragraph);
        return;
    }
    it->reread = true;
    it->timer->start(m_answerTimeout);
    PsmParameterIo::requestParagraph(paragraph);
    emit reread(paragraph);
}

void PsmWriteWatch::drop(uint16_t paragraph)
{
    auto it = m_watches.find(paragraph);
    if (it == m_watches.end())
        return;
    it->timer->stop();
    it->timer->deleteLater();
    m_watches.erase(it);
}
