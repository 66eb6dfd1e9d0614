// The bytes of the attribute log, and what a replica does with bad ones.
#include <map>

#include <gtest/gtest.h>

#include "VorlTunnel/eedb/OutAcEntities.h"
#include "VorlTunnel/lif/FapTypeProperties.h"
#include "VorlTunnel/lif/VorlTunnelCommonSmData.h"
#include "VorlTunnel/vlanedit/IvecEntities.h"

#include "Reflection.h"

namespace {

using namespace Hardware::VorlTunnel;
using Hardware::Vorl::FapType;
using Hardware::Vorl::VtAppId;
using Mox::makePtr;
using Mox::Ptr;
using Mox::RangeException;
using Mox::NboAttrLog::Adapter;
using Mox::NboAttrLog::Out;
using Mox::NboAttrLog::Replica;

constexpr VtAppId app{2};

/// Pairs of hexadecimal digits, and text between single quotes. Blanks are for the eye.
Bytes bytesOf(std::string_view text) {
    // The two digits of a pair must be adjacent, and an opening quote needs a closing one. For
    // example, "05 'ab'" gives the bytes 05 61 62.
    Bytes bytes;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // The inner loop steps over the opening quote and stops on the closing one, which the
        // outer loop then passes.
        if (text[i] == '\'') {
            while (text[++i] != '\'') bytes.push_back(static_cast<U8>(text[i]));
        } else if (text[i] != ' ') {
            // Moves on by one digit here and by the second in the loop header, so unspaced digits
            // such as 000007 give three bytes.
            bytes.push_back(static_cast<U8>(std::stoi(std::string(text.substr(i++, 2)), nullptr, 16)));
        }
    }
    return bytes;
}

/// A log with each record in an intact frame.
Bytes framed(std::initializer_list<std::string_view> records) {
    Out out;
    for (const std::string_view text : records) {
        const Bytes record = bytesOf(text);
        // The length counts the record alone, without itself or the checksum.
        out.write(static_cast<U32>(record.size()));
        out.writeBytes(record);
        // The checksum is taken over the record and is correct even when the record is nonsense,
        // so a refusal must come from reading the contents.
        out.write(Mox::hashOf(record));
    }
    return {out.bytes().begin(), out.bytes().end()};
}

/// A type's name as a record holds it.
std::string typeName(const std::string& name) {
    // The length goes before the text as eight hexadecimal digits, ready for bytesOf.
    // TagPopPushStatus has 38 characters once qualified, hence 00000026.
    const std::string qualified = "Hardware::VorlTunnel::" + name;
    return Mox::format(" %08zx '%s' ", qualified.size(), qualified.c_str()).c_str();
}

// Pins the format byte by byte, so any change to it shows here. Attributes 258 and 259 appear as
// 00000102 and 00000103, and the application 2 as 00000002.
TEST(Log, HasTheseBytes) {
    const auto source = makePtr<IvectAppConfigDir>("d");
    source->appConfigIs(app)->configIs(AradIhpIvectIndex(5), Hardware::Vorl::AradIvecIndex(7, 1));
    Adapter adapter(source);

    // Length; operation, steps down from the root, attribute, key, value; checksum.
    const Bytes state = bytesOf(
        "00000031  01 00000027 'Hardware::VorlTunnel::IvectAppConfigDir' 00000001 64  029d5914"
        "00000006  05 00 00000102  1ded51d7"
        "0000000a  03 00 00000102 00000002  26eab602"
        "0000000e  05 01 00000102 00000002 00000103  0573de37"
        "00000012  03 01 00000102 00000002 00000103 0005 0701  60cd5b59");
    EXPECT_EQ(flushed(adapter), state);
    Replica replica;
    applyLog(replica, state);
    EXPECT_EQ(stateOf(replica.entity()), stateOf(source));

    // A deletion carries the path and the key but no value, which makes 16 bytes.
    source->appConfig(app)->configDel(AradIhpIvectIndex(5));
    EXPECT_EQ(flushed(adapter), bytesOf("00000010  04 01 00000102 00000002 00000103 0005  76d64f76"));
}

/// A log with records of every operation, and the replica's state after each of them.
class DamagedLog : public testing::Test {
protected:
    // Flushes three times into one buffer: the starting state, a changed size inside a member, and
    // a deletion together with a scalar. A replica then replays the log to learn the state after
    // each record.
    DamagedLog() {
        const auto source = makePtr<FapTypeProperties>();
        source->propertiesDel(FapType{4});
        Adapter adapter(source);
        const auto out = makePtr<Out>();
        adapter.flush(out);
        source->properties(FapType{3})->isemHwSizeIs(0x01020304);
        adapter.flush(out);
        source->propertiesDel(FapType{3});
        source->initializedIs(false);
        adapter.flush(out);
        log.assign(out->bytes().begin(), out->bytes().end());

        Replica replica;
        // Offset 0 stands for a replica that has received nothing and has no entity.
        stateAt[0] = stateOf(nullptr);
        std::size_t start = 0;
        for (const std::size_t end : recordEnds(log)) {
            // Feeds one record at a time to the same replica, because each builds on the ones
            // before.
            applyLog(replica, std::span(log).subspan(start, end - start));
            stateAt[end] = stateOf(replica.entity());
            start = end;
        }
        EXPECT_EQ(stateAt[log.size()], stateOf(source));
    }

    /// The state after the records that lie wholly before that byte.
    const std::string& stateBefore(std::size_t offset) const {
        // upper_bound finds the first record end beyond the offset, and the one before it is
        // wanted. With ends at 0, 20 and 35, offsets 20 to 34 give the state at 20. The entry for
        // 0 ensures that there is always one to step back to.
        return std::prev(stateAt.upper_bound(offset))->second;
    }

    Bytes log;
    std::map<std::size_t, std::string> stateAt;
};

TEST_F(DamagedLog, CutInsideARecordRaisesAndKeepsTheRecordsBefore) {
    for (std::size_t size = 0; size < log.size(); ++size) {
        // A cut exactly at the end of a record leaves a shorter but valid log, so there is nothing
        // to refuse.
        if (stateAt.contains(size)) continue;
        // A copy, so that a sanitizer sees a read beyond the cut.
        const Bytes cut(log.data(), log.data() + size);
        Replica replica;
        ASSERT_THROW(applyLog(replica, cut), RangeException) << size;
        ASSERT_EQ(stateOf(replica.entity()), stateBefore(size)) << size;
    }
}

TEST_F(DamagedLog, AnyCorruptByteRaisesAndKeepsTheRecordsBefore) {
    for (std::size_t offset = 0; offset < log.size(); ++offset) {
        // Flips the lowest bit and then all eight; both always change the byte. The loop also
        // covers the bytes of lengths and checksums.
        for (const int bits : {0x01, 0xff}) {
            Bytes corrupt = log;
            corrupt[offset] = static_cast<U8>(corrupt[offset] ^ bits);
            Replica replica;
            ASSERT_THROW(applyLog(replica, corrupt), RangeException) << offset;
            ASSERT_EQ(stateOf(replica.entity()), stateBefore(offset)) << offset;
        }
    }
}

using BadRecords = std::vector<std::pair<const char*, std::string>>;

/// Puts each bad record between two good ones: the first must take effect, and nothing else.
void expectRefused(const Ptr<Mox::Entity>& source, const char* first, const char* last,
                   const BadRecords& cases) {
    // Works out the expected state from the two good records alone: the source's state plus
    // `first`.
    Link reference(source);
    reference.carry();
    applyLog(reference.replica, framed({first}));
    const std::string expected = reference.state();
    applyLog(reference.replica, framed({last}));
    // Both good records must make a visible difference. Otherwise the cases below could not show
    // that `first` took effect or that `last` was left out.
    ASSERT_NE(expected, stateOf(source));
    ASSERT_NE(expected, reference.state());

    for (const auto& [what, record] : cases) {
        // A fresh link for each case, so a refusal cannot influence the next one.
        Link link(source);
        link.carry();
        EXPECT_THROW(applyLog(link.replica, framed({first, record, last})), RangeException) << what;
        EXPECT_EQ(link.state(), expected) << what;
    }
}

TEST(Log, AnIntactRecordThatMakesNoSenseHasNoEffect) {
    // The constructor argument 3 comes first, followed by the five sizes 1 to 5.
    const std::string sizes = "00000003  00000001 00000002 00000003 00000004 00000005";
    const std::string store = "03 00 00000102 00000003";
    // Replaces the member for type 3 by an object of another class, which the replica makes from
    // the name in the record.
    const std::string good = store + typeName("FapTypeProperties::JerichoProperties") + sizes;
    // The last good record sets `initialized` to false. Several bad ones differ from a valid
    // record by very little: a U32 value of three bytes, one byte too many after a scalar, or a
    // path that announces 255 steps and holds one. None may take effect in part.
    expectRefused(makePtr<FapTypeProperties>(), good.c_str(), "02 00 00000103 00",
                  {{"empty", ""},
                   {"operation 0", "00 00 00000102"},
                   {"operation 6", "06 00 00000102"},
                   {"unknown attribute", "02 00 00000105 00"},
                   {"function", "02 00 00000104"},
                   {"framework attribute", "02 00 0000009a 00"},
                   {"constructor argument", "02 01 00000102 00000003 00000102 00000004"},
                   {"collection as a scalar", "02 00 00000102 00000003"},
                   {"scalar as a collection", "05 00 00000103"},
                   {"unknown entity", "02 01 00000102 00000009 00000103 00000007"},
                   {"path through a scalar", "02 01 00000103 00000003 00000103 00000007"},
                   {"path that breaks off", "02 ff 00000102 00000003"},
                   {"short value", "02 01 00000102 00000003 00000103 000007"},
                   {"junk after a scalar", "02 00 00000103 00 00"},
                   {"junk after a deletion", "04 00 00000102 00000003 00"},
                   {"junk after emptying", "05 00 00000102 00"},
                   {"junk after an object", store + typeName("FapTypeProperties::Properties") + sizes + "00"},
                   {"short object", store + typeName("FapTypeProperties::Properties") + "00000003 00000001"},
                   {"unknown class", store + typeName("FapTypeProperties::Other") + sizes},
                   {"wrong class", store + typeName("TagPopPushStatus") + "00000000 01"},
                   {"another root", "01" + typeName("TagPopPushStatus") + "00000000 01"}});
}

TEST(Log, BadKeysAndElementsHaveNoEffect) {
    const auto source = makePtr<OutAcAppStatusDir>("d");
    source->appStatusIs(app)->acEntryIs(OutAcEntry(OutAcKey(), Hardware::Vorl::OutAcIndex(1)));
    const std::string entries = " 00000102 00000002 00000103 ";
    // 48 digits are the 24 bytes of one OutAcKey. In `otherKey` each byte is 0x11, so the entry
    // that begins with it does not match the key it is stored under.
    const std::string key(48, '0');
    const std::string otherKey(48, '1');
    // The good records create a child for application 1 and then empty the directory. The path
    // through a value fails because the members of acEntry are plain values, with no attributes to
    // step into.
    expectRefused(source, "03 00 00000102 00000001", "05 00 00000102",
                  {{"no such application", "03 00 00000102 7fffffff"},
                   {"value for a directory", "03 00 00000102 00000003 00000003"},
                   {"element under another key", "03 01" + entries + key + otherKey + "0002"},
                   {"path through a value", "05 02" + entries + key + "00000103"}});
}

TEST(Log, OnlyAReplicatedEntityCanOpenIt) {
    // The replica starts without an entity here, so the record has to create the root. The length
    // ffffffff has no bytes behind it and must end in a RangeException like the rest, not in an
    // attempt to allocate that much.
    const BadRecords cases = {
        {"change without an entity", "02 00 00000102 01"},
        {"unknown type", "01" + typeName("Nothing") + "00000000"},
        {"name of 4 GiB", "01 ffffffff"},
        {"enumeration", "01" + typeName("LifType") + "00000000"},
        {"value with an attribute 154", "01" + typeName("AradLifPweToP2p") + std::string(40, '0')},
        {"counted type", "01" + typeName("TpidVtAppConfigDir")},
        {"common data", "01" + typeName("VorlTunnelCommonSmData") + "00000000 00000000"},
        {"missing scalar", "01" + typeName("TagPopPushStatus") + "00000000"},
        {"junk", "01" + typeName("TagPopPushStatus") + "00000000 01 00"}};
    for (const auto& [what, record] : cases) {
        Replica replica;
        EXPECT_THROW(applyLog(replica, framed({record})), RangeException) << what;
        EXPECT_FALSE(replica.entity()) << what;
    }

    // The counterpart to the refusals: the same type with exactly one byte for its scalar is
    // accepted, so the short and the overlong record above fail because of their length.
    Replica replica;
    applyLog(replica, framed({"01" + typeName("TagPopPushStatus") + "00000000 01"}));
    EXPECT_TRUE(Mox::GenericIf(replica.entity()).attribute("enabled").as<bool>());
}

TEST(Log, CommonDataCannotBeAReplica) {
    const auto common = vorlTunnelCommonSmDataFactory("common");
    // Making the replica is part of the lambda, so the test holds whether the constructor or the
    // first record raises.
    const auto setAScalar = [&] {
        Replica replica(common);
        applyLog(replica, framed({"02 00 00000102 00000007"}));
    };
    EXPECT_THROW(setAScalar(), RangeException);
    // Version 0 shows that the object was not touched before the exception.
    EXPECT_EQ(common->version(), 0U);
}

}  // namespace
