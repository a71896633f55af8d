#ifndef KX30_TESTS_LOGLINES_H
#define KX30_TESTS_LOGLINES_H

// Every message the process logs while one of these lives, in order, instead of the
// handler before it; that handler is back at stop() or at the end of the scope (a failed
// test's included). One at a time.

#include <QString>
#include <QStringList>
#include <QtGlobal>

class LogLines
{
public:
    LogLines()
    {
        s_sink = &m_lines;
        m_previous = qInstallMessageHandler(&LogLines::collect);
    }
    ~LogLines() { stop(); }
    LogLines(const LogLines &) = delete;
    LogLines &operator=(const LogLines &) = delete;

    void stop()
    {
        if (s_sink != &m_lines)
            return;
        qInstallMessageHandler(m_previous);
        s_sink = nullptr;
    }
    QStringList &lines() { return m_lines; }

private:
    static void collect(QtMsgType, const QMessageLogContext &, const QString &message)
    {
        if (s_sink)
            *s_sink << message;
    }

    static inline QStringList *s_sink = nullptr;
    QStringList m_lines;
    QtMessageHandler m_previous = nullptr;
};

#endif // KX30_TESTS_LOGLINES_H
