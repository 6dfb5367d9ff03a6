#pragma once
// Pieces of a page address as the page client uses them. Addresses are GBK text.
#include <string>
#include <string_view>

namespace qiming::web {

// "http://" put in front of an address that begins neither with "http://" nor with
// "https://" (exact case); an address of blanks only gives "".
std::string NormalisePageUrl(std::string_view url);

// A connection is secure when the lower-cased address holds "https://" anywhere, even
// in its query; it then goes over TLS to port 443 whatever port the address names.
bool IsSecureUrl(std::string_view url);

// The host: every "https://" and "http://" removed, the text before the first "/",
// then before the first ":", lower-cased.
std::string UrlHost(std::string_view url);

// From the first "/" at or after the host to the end, query included; "/" when none.
std::string UrlPath(std::string_view url);

// The number after the first ":" of the authority, or 80.
int UrlPort(std::string_view url);

// The port a request really goes to: 443 when secure, else UrlPort.
int ConnectionPort(std::string_view url);

}  // namespace qiming::web
