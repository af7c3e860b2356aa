// Remote access: the window's lookup requests go to the lookup, its results come back to the window.
#pragma once

class RemoteLookup;
class TFormDom;

void ConnectRemoteLookup(TFormDom &window, RemoteLookup &lookup);
