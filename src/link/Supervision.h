// Rules of the link that need no connection.
#pragma once

// The keep-alive goes out only once a Test came from the server, and never while the example Test
// (no server session) runs.
bool KeepAliveDue(bool noServerSession, bool serverTestReceived);
