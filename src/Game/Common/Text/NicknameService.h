#pragma once

#include "Engine/Services/Device.h"

namespace Orvane::Common {

/// What the story calls the player: the user name of the operating system.
class NicknameService {
public:
    explicit NicknameService(const Engine::Device& device) : _device(device) {}

    std::string GetNickname() const { return _device.UserName(); }

private:
    const Engine::Device& _device;
};

}  // namespace Orvane::Common
