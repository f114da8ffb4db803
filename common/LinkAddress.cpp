#include "common/LinkAddress.h"

#include "common/Text.h"

#include <cstddef>

namespace quillet {

namespace {

bool IsAlpha(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool StartsWithNoCase(std::string_view text, std::string_view prefix)
{
    if (text.size() < prefix.size())
        return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        if (LowerAscii(text[i]) != prefix[i])
            return false;
    }
    return true;
}

// Dot-separated labels of letters, digits and inner hyphens: a DNS name as it travels (IDN hosts in their
// xn-- form). Neither end may be a dot or a hyphen, which also keeps an option-like "-..." out.
bool IsHostName(std::string_view host)
{
    if (host.empty() || host.size() > 253)
        return false;
    std::size_t start = 0;
    while (true) {
        const std::size_t dot = host.find('.', start);
        const std::string_view label = host.substr(start, dot == std::string_view::npos ? host.npos : dot - start);
        if (label.empty() || label.size() > 63 || label.front() == '-' || label.back() == '-')
            return false;
        for (char c : label)
            if (!IsAlpha(c) && !IsDigit(c) && c != '-')
                return false;
        if (dot == std::string_view::npos)
            return true;
        start = dot + 1;
    }
}

// Characters a URL may carry unencoded past its host; blanks, quotes, angle brackets and backslashes are not among
// them (browsers and openers read a backslash as a slash, a quote or blank can end an argument).
bool IsUrlCharacter(char c)
{
    if (IsAlpha(c) || IsDigit(c))
        return true;
    return std::string_view("-._~:/?#[]@!$&'()*+,;=%").find(c) != std::string_view::npos;
}

}  // namespace

std::optional<std::string> WebAddress(std::string_view text)
{
    text = Trim(text);
    std::size_t schemeLength = 0;
    if (StartsWithNoCase(text, "https://"))
        schemeLength = 8;
    else if (StartsWithNoCase(text, "http://"))
        schemeLength = 7;
    else
        return std::nullopt;
    for (char c : text)
        if (!IsUrlCharacter(c))
            return std::nullopt;

    const std::string_view rest = text.substr(schemeLength);
    const std::string_view authority = rest.substr(0, rest.find_first_of("/?#"));
    // A user part ("https://trusted.example@elsewhere/") shows one host and opens another.
    if (authority.find('@') != std::string_view::npos)
        return std::nullopt;
    std::string_view host = authority;
    if (const std::size_t colon = authority.find(':'); colon != std::string_view::npos) {
        host = authority.substr(0, colon);
        const std::string_view port = authority.substr(colon + 1);
        if (port.empty() || port.size() > 5)
            return std::nullopt;
        for (char c : port)
            if (!IsDigit(c))
                return std::nullopt;
    }
    if (!IsHostName(host))
        return std::nullopt;
    return std::string(text);
}

std::optional<std::string> MailAddress(std::string_view text)
{
    text = Trim(text);
    if (text.empty() || text.size() > 254)
        return std::nullopt;
    const std::size_t at = text.rfind('@');
    if (at == std::string_view::npos)
        return std::nullopt;
    const std::string_view local = text.substr(0, at);
    const std::string_view domain = text.substr(at + 1);
    if (local.empty() || local.size() > 64 || local.front() == '.' || local.back() == '.' || local.front() == '-' ||
        local.find("..") != std::string_view::npos)
        return std::nullopt;
    // The unquoted characters of a mail address, less those that mean something in a mailto: URL ('?' starts
    // headers such as cc= or attach=, '%' encodes, '&' and ',' separate them or add recipients).
    for (char c : local)
        if (!IsAlpha(c) && !IsDigit(c) && std::string_view(".!#$'*+/=^_`{|}~-").find(c) == std::string_view::npos)
            return std::nullopt;
    if (!IsHostName(domain))
        return std::nullopt;
    return std::string(text);
}

}  // namespace quillet
