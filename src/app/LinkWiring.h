// The window and the server link joined: what the window asks for becomes an operation with a
// snapshot of the client state taken at that moment; what the link reports goes to the window.
#pragma once

class ServerLink;
class TFormDom;

void WireServerLink(TFormDom &window, ServerLink &link);
