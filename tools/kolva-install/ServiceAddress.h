// The score service a device is pointed at: --service HOST[:PORT].
#pragma once

#include <cstdint>
#include <string>

struct ServiceAddress {
  std::string address;   // IPv4, dotted
  std::string hostName;  // as given
  uint16_t port = 80;
};

// HOST is an IPv4 address in dotted form or a host name that resolves to
// one; PORT, when given, 1 to 65535 (the transport's default, 80, else).
// False with the reason in `error`.
bool ParseServiceAddress(const std::string& text, ServiceAddress* out, std::string* error);

// Netrelay's values for the game (HKEY_LOCAL_MACHINE
// "SOFTWARE\Tarvix\NR\Kolva": "URL", "HOSTNAME", "Port").
bool WriteServiceAddress(const ServiceAddress& service);
