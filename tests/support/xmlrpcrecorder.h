#pragma once

#include <QDeadlineTimer>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QUrl>

// The loopback blog of xmlrpcrecorder.py, started by a test and stopped with it: the server picks
// a free port and records each call it receives. Needs the compile definitions VELQUIN_PYTHON3
// (the interpreter) and VELQUIN_XMLRPC_RECORDER (the script).
class XmlRpcRecorder {
public:
    XmlRpcRecorder() = default;
    XmlRpcRecorder(const XmlRpcRecorder &) = delete;
    XmlRpcRecorder &operator=(const XmlRpcRecorder &) = delete;
    ~XmlRpcRecorder() { stop(); }

    // Starts the server and waits for its port (at most 30 s: the machine may be busy); false when
    // it did not start. Given a certificate and its key (PEM files), it speaks https with them.
    bool start(const QString &certificate = {}, const QString &key = {})
    {
        QStringList arguments{QStringLiteral("-u"), QStringLiteral(VELQUIN_XMLRPC_RECORDER)};
        if (!certificate.isEmpty())
            arguments << QStringLiteral("--certificate") << certificate << QStringLiteral("--key") << key;
        m_scheme = certificate.isEmpty() ? QStringLiteral("http") : QStringLiteral("https");
        m_process.start(QStringLiteral(VELQUIN_PYTHON3), arguments);
        if (!m_process.waitForStarted(30000))
            return false;
        const QByteArray line = readLine(30000);
        if (!line.startsWith("port "))
            return false;
        m_port = line.mid(5).trimmed().toInt();
        return m_port > 0;
    }

    // The server's address with `path` ("/RPC2", "/fault", "/html", "/silent", or any other for 404).
    QString address(const QString &path) const
    {
        return QStringLiteral("%1://127.0.0.1:%2%3").arg(m_scheme).arg(m_port).arg(path);
    }

    // The next call the server recorded, waiting at most `waitMs` for it; empty when none came.
    QJsonObject nextCall(int waitMs = 5000) { return QJsonDocument::fromJson(readLine(waitMs)).object(); }

    // Closes the server's input, which ends it; kills it when it does not end in time.
    void stop()
    {
        if (m_process.state() == QProcess::NotRunning)
            return;
        m_process.closeWriteChannel();
        if (!m_process.waitForFinished(5000)) {
            m_process.kill();
            m_process.waitForFinished(5000);
        }
    }

private:
    QByteArray readLine(int waitMs)
    {
        const QDeadlineTimer deadline(waitMs);
        while (!m_process.canReadLine() && m_process.waitForReadyRead(int(deadline.remainingTime()))) {
        }
        return m_process.canReadLine() ? m_process.readLine() : QByteArray();
    }

    QProcess m_process;
    QString m_scheme;
    int m_port = 0;
};
