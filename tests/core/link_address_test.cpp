/*
 * Runs WebAddress and MailAddress over tables that pair an input text with the exact string
 * expected back, or with nullopt where the text must be refused. Both functions trim the outer
 * blanks and otherwise return an accepted text unchanged; nothing is repaired or re-encoded. The
 * tables hold no state, so a new accepted or refused form needs just a new row.
 */
#include "common/LinkAddress.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace quillet {
namespace {

struct AddressCase {
    const char* text;
    // An engaged value is compared character by character, so it also fixes that case and escapes
    // survive; nullopt means refused.
    std::optional<std::string> expected;
};

TEST(LinkAddress, WebAddressesOnlyHttpAndHttpsToAHost)
{
    // Accepted rows show that the scheme may be in capitals and that port, query and fragment are
    // kept. Refused rows cover a missing host, a host starting with "-", a user part before "@", a
    // port that is empty or not a number, and blanks, quotes, backslashes or line breaks inside.
    // The last literal is split in two because "\xBC" followed by "c" would be read as one longer
    // hex escape.
    const AddressCase cases[] = {
        {"https://quillet.example.net/", "https://quillet.example.net/"},
        {"http://quillet.example.net", "http://quillet.example.net"},
        {"HTTPS://Quillet.Example.NET/Download?os=debian#top", "HTTPS://Quillet.Example.NET/Download?os=debian#top"},
        {"https://xn--bcher-kva.example:8443/a%20b", "https://xn--bcher-kva.example:8443/a%20b"},
        {"  https://quillet.example.net/ \t", "https://quillet.example.net/"},
        {"", std::nullopt},
        {"quillet.example.net", std::nullopt},  // no scheme: the opener would take it for a file
        {"/usr/bin/xterm", std::nullopt},
        {"file:///usr/bin/xterm", std::nullopt},
        {"javascript:alert(1)", std::nullopt},
        {"ftp://quillet.example.net/", std::nullopt},
        {"-https://quillet.example.net/", std::nullopt},
        {"--help", std::nullopt},
        {"https://", std::nullopt},
        {"https:///etc/passwd", std::nullopt},
        {"https://-oProxyCommand=x/", std::nullopt},
        {"https://quillet.example.net@elsewhere.example/", std::nullopt},
        {"https://quillet.example.net:/", std::nullopt},
        {"https://quillet.example.net:80a/", std::nullopt},
        {"https://quillet..example/", std::nullopt},
        {"https://quillet.example.net/a b", std::nullopt},
        {"https://quillet.example.net/\"onclick", std::nullopt},
        {"https://quillet.example.net/\\..\\x", std::nullopt},
        {"https://quillet.example.net/\nfile:///x", std::nullopt},
        {"https://b\xC3\xBC"
         "cher.example/",
         std::nullopt},
    };
    for (const AddressCase& c : cases)
        EXPECT_EQ(WebAddress(c.text), c.expected) << '"' << c.text << '"';
}

TEST(LinkAddress, MailAddressesOnlyOnePlainAddress)
{
    // Unlike a web address, a mail address must come without its scheme, so "mailto:" is refused.
    // So are characters that would add a second recipient, a query or a header line: "?", "&",
    // ",", "%" and line breaks. A host without a dot, as in "help@localhost", is enough.
    const AddressCase cases[] = {
        {"support@quillet.example.net", "support@quillet.example.net"},
        {"first.last+quillet@mail.example", "first.last+quillet@mail.example"},
        {" help@localhost ", "help@localhost"},
        {"", std::nullopt},
        {"support", std::nullopt},
        {"@quillet.example.net", std::nullopt},
        {"support@", std::nullopt},
        {"mailto:support@quillet.example.net", std::nullopt},
        {"support@quillet.example.net?attach=/home/user/.ssh/id_rsa", std::nullopt},
        {"support@quillet.example.net&cc=other@example.net", std::nullopt},
        {"support@quillet.example.net,other@example.net", std::nullopt},
        {"support%40quillet.example.net", std::nullopt},
        {"Quillet <support@quillet.example.net>", std::nullopt},
        {"-support@quillet.example.net", std::nullopt},
        {"support@-quillet.example.net", std::nullopt},
        {".support@quillet.example.net", std::nullopt},
        {"sup..port@quillet.example.net", std::nullopt},
        {"sup port@quillet.example.net", std::nullopt},
        {"support@quillet.example.net\r\nBcc: x@example.net", std::nullopt},
        {"a@b@quillet.example.net", std::nullopt},
        {"support@quillet.example.net/", std::nullopt},
    };
    for (const AddressCase& c : cases)
        EXPECT_EQ(MailAddress(c.text), c.expected) << '"' << c.text << '"';

    // The part before "@" may have 64 characters at most: 64 pass here and 65 are refused below.
    EXPECT_EQ(MailAddress(std::string(64, 'a') + "@example.net"), std::string(64, 'a') + "@example.net");
    EXPECT_EQ(MailAddress(std::string(65, 'a') + "@example.net"), std::nullopt);
}

}  // namespace
}  // namespace quillet
