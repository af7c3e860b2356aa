// Ends the event loop on SIGINT and SIGTERM, so the server closes its sockets and exits normally.
#pragma once

// Call once, after the application object exists. False when the signals could not be set up.
bool QuitOnSignals();
