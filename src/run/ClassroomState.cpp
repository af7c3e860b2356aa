/*
 * Keeps one phase and two flags, link up and leave being asked, and answers the window's questions
 * from them. The reports move the phase from connecting through requesting and running to
 * delivered; the const methods only read it. Link reports (connecting, connectionShown, linkLost)
 * change the phase only before a Test runs, so a dropped connection cannot throw a running Test
 * back to Connecting.
 */
#include "run/ClassroomState.h"

bool ClassroomState::beforeTest() const
{
    return m_phase == ClassroomPhase::Connecting || m_phase == ClassroomPhase::Connected ||
           m_phase == ClassroomPhase::TestAvailable || m_phase == ClassroomPhase::Requesting;
}

void ClassroomState::connecting()
{
    m_linkUp = false;
    if (m_phase == ClassroomPhase::NoServer || beforeTest())
        m_phase = ClassroomPhase::Connecting;
}

void ClassroomState::connectionShown(bool connected, bool testReady)
{
    const bool waiting = m_phase == ClassroomPhase::NoServer || beforeTest();
    // A poll answer during a request would put the phase back to TestAvailable, and requestEnded,
    // which acts only in Requesting, would then ignore the Test that started.
    if (!waiting || m_phase == ClassroomPhase::Requesting)
        return; // a report from before the Test began changes nothing now
    m_linkUp = connected;
    if (!connected)
        m_phase = ClassroomPhase::Connecting;
    else
        m_phase = testReady ? ClassroomPhase::TestAvailable : ClassroomPhase::Connected;
}

bool ClassroomState::linkLost()
{
    m_linkUp = false;
    if (!beforeTest())
        return false;
    // Read before the phase is overwritten below.
    const bool connectionDone =
        m_phase == ClassroomPhase::TestAvailable || m_phase == ClassroomPhase::Requesting;
    m_phase = ClassroomPhase::Connecting;
    return connectionDone;
}

bool ClassroomState::requestStarted()
{
    if (!requestAllowed())
        return false;
    m_phase = ClassroomPhase::Requesting;
    return true;
}

void ClassroomState::requestEnded(bool testStarted)
{
    // When the link was lost during the request the phase is already Connecting, and the late end
    // of that request is dropped.
    if (m_phase != ClassroomPhase::Requesting)
        return;
    if (testStarted)
        m_phase = ClassroomPhase::Running;
    else
        m_phase = m_linkUp ? ClassroomPhase::TestAvailable : ClassroomPhase::Connecting;
}

void ClassroomState::testRunning()
{
    m_phase = ClassroomPhase::Running;
}

void ClassroomState::deliveryStarted()
{
    m_phase = ClassroomPhase::Delivering;
}

void ClassroomState::deliveryEnded(bool connected)
{
    m_phase = ClassroomPhase::Delivered;
    m_linkUp = connected;
}

void ClassroomState::leaveAsked()
{
    m_askingLeave = true;
}

void ClassroomState::leaveAnswered()
{
    m_askingLeave = false;
}

bool ClassroomState::requestAllowed() const
{
    return m_linkUp && m_phase == ClassroomPhase::TestAvailable;
}

bool ClassroomState::toolsAllowed() const
{
    return m_linkUp && (m_phase == ClassroomPhase::Connected || m_phase == ClassroomPhase::TestAvailable);
}

CloseStep ClassroomState::closeStep(bool serverSession, bool leaveGiven) const
{
    // Leave already given wins over every phase, even a delivery under way.
    if (!serverSession || leaveGiven)
        return CloseStep::CloseNow;
    if (m_askingLeave)
        return CloseStep::AlreadyAsking;
    switch (m_phase) {
    case ClassroomPhase::Requesting:
        return CloseStep::CancelRequest;
    case ClassroomPhase::Delivering:
        return CloseStep::WaitForDelivery;
    default:
        return m_linkUp ? CloseStep::AskLeave : CloseStep::CloseNow;
    }
}
