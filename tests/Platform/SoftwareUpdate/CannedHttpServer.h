/*
 * Accepts connections on a loopback port chosen by the system, gathers request bytes until the
 * blank line that ends the headers, then sends the first entry of responses and closes. A test
 * fills responses before the request goes out, hands url() to the code under test and reads
 * requestCount afterwards. One buffer gathers the bytes of all connections, so requests are
 * expected one after another.
 */
#pragma once

#include <QByteArray>
#include <QList>
#include <QTcpServer>
#include <QTcpSocket>

// An HTTP server on loopback that answers each request with the next canned
// response; with none left it keeps the connection open without answering.
class CannedHttpServer : public QObject {
public:
    CannedHttpServer()
    {
        server.listen(QHostAddress::LocalHost);
        connect(&server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *socket = server.nextPendingConnection())
                serve(socket);
        });
    }

    QString url(const QString &path = QStringLiteral("/feed.json")) const
    {
        return QStringLiteral("http://127.0.0.1:%1%2").arg(server.serverPort()).arg(path);
    }

    static QByteArray response(const QByteArray &status, const QByteArray &body, bool withLength = true)
    {
        QByteArray head = "HTTP/1.1 " + status + "\r\nContent-Type: application/json\r\nConnection: close\r\n";
        // Without a length the body ends where the connection closes, so a client learns its size
        // only by reading it.
        if (withLength)
            head += "Content-Length: " + QByteArray::number(body.size()) + "\r\n";
        return head + "\r\n" + body;
    }

    static QByteArray feed(const QByteArray &version)
    {
        return response("200 OK", R"({"version": ")" + version + R"(", "url": "https://example.org/releases"})");
    }

    QList<QByteArray> responses;
    int requestCount = 0;

private:
    void serve(QTcpSocket *socket)
    {
        socket->setParent(this);
        connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
            request += socket->readAll();
            if (!request.contains("\r\n\r\n"))
                return;
            request.clear();
            // Counted before the list is looked at, so a request left without an answer counts
            // too.
            ++requestCount;
            if (responses.isEmpty())
                return;
            socket->write(responses.takeFirst());
            socket->disconnectFromHost();
        });
    }

    QTcpServer server;
    QByteArray request;
};
