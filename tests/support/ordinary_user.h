// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <sys/types.h>

#include <functional>
#include <optional>
#include <string>

// File permissions only bind an ordinary user, and CI runs the tests as root:
// a check of them runs in a child process that has given up root.
namespace zq::test {

// The user such a child runs as: the current one, or "nobody" (65534) under root.
uid_t OrdinaryUserId();
gid_t OrdinaryGroupId();

// Runs check in a forked child as the ordinary user and returns its answer;
// nothing (and why in *why) when the child could not become that user.
std::optional<bool> RunAsOrdinaryUser(const std::function<bool()>& check, std::string* why);

}  // namespace zq::test
