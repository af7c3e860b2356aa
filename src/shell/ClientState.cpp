/*
 * Holds the client's single state object, built on the first call.
 */
#include "shell/ClientState.h"

ClientState &Client()
{
    static ClientState state;
    return state;
}
