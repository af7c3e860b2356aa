// Where the workstation stands with the teacher's server, as one small state machine fed only by what
// the server link reports, and asked by the window for every decision that depends on it: which of the
// server's buttons may be used, whether the link is up, and what closing the window takes. No widgets
// and no clock, so every order of events can be tried in a test.
#pragma once

enum class ClassroomPhase {
    NoServer,      // no server chosen yet
    Connecting,    // (re)opening the connection, every second until it answers
    Connected,     // connected, the server has no Test yet
    TestAvailable, // the server has a Test: it may be requested
    Requesting,    // a Test request is under way
    Running,       // a Test from the server runs (the link may have gone meanwhile)
    Delivering,    // the answers are on their way to the server
    Delivered,     // the delivery ended, accepted or not
};

enum class CloseStep {
    CloseNow,        // nothing holds the window: no server session, no connection, or leave given
    AskLeave,        // the server is asked (STOP while a Test runs), then told goodbye
    CancelRequest,   // a Test request is under way: it is given up, then closing is decided again
    WaitForDelivery, // the answers are on their way: the student is told, the window stays
    AlreadyAsking,   // the server is being asked already
};

class ClassroomState
{
public:
    ClassroomPhase phase() const { return m_phase; }
    bool linkUp() const { return m_linkUp; }

    // A connection to the chosen server is asked for.
    void connecting();
    // The connection's state as opening or polling found it.
    void connectionShown(bool connected, bool testReady);
    // An operation found the connection gone, or closed it. True when a new connection is to be asked
    // for now: once a Test was available, and before it runs. While connecting the operation under way
    // opens it again by itself; during and after a Test the answers are kept locally and the delivery
    // connects by itself.
    bool linkLost();
    // The student asked for the Test; false (nothing changes) when no request may start now.
    bool requestStarted();
    // The request ended: with a Test that now runs, or not (a notice, a cancel).
    void requestEnded(bool testStarted);
    // A Test runs: received, or recovered and announced again.
    void testRunning();
    void deliveryStarted();
    void deliveryEnded(bool connected);
    void leaveAsked();
    void leaveAnswered();

    // The Test may be requested now.
    bool requestAllowed() const;
    // The tools that speak to the server between Tests (clearing files, recovering a Test).
    bool toolsAllowed() const;
    // What closing the window takes now. A session that never reached a server (or the example Test)
    // and leave already given close at once.
    CloseStep closeStep(bool serverSession, bool leaveGiven) const;

private:
    bool beforeTest() const;

    ClassroomPhase m_phase = ClassroomPhase::NoServer;
    bool m_linkUp = false;
    bool m_askingLeave = false;
};
