#include "link/ServerLink.h"

#include "link/SocketChannel.h"

ServerLink::ChannelMaker TcpChannels()
{
    return [](const std::atomic_bool &stop) { return std::make_unique<SocketChannel>(stop); };
}
