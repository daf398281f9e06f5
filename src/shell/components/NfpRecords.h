#pragma once
#include <cstdint>
#include <vector>

// The record types of a console's figure-tag (NFC) interface. Nothing fills or reads them here; they
// exist so scenes and code written against that interface keep their shape.
namespace NFP {

struct NFPStatics {
    static constexpr int MAX_UID_SIZE = 10;
    static constexpr int FFL_MIIDATA_PACKET_SIZE = 96;
    static constexpr int NICKNAME_LENGTH_MAX = 10;
    static constexpr int CHARACTER_ID_SIZE = 3;
    static constexpr int SCI_CAFE_COUNTRY_NAME_SIZE_MAX = 192;
};

struct TagId {
    uint8_t length = 0;
    std::vector<uint8_t> udi;
    std::vector<uint8_t> reserved;
};

struct TagInfo {
    TagId tagId;
    uint8_t protocol = 0;
    uint8_t type = 0;
    std::vector<uint8_t> reserved;
};

struct Date {
    uint16_t year = 0;
    uint8_t month = 0;
    uint8_t day = 0;
};

struct FFLStoreData {
    std::vector<uint8_t> data;
    std::vector<uint32_t> value32;
};

struct RegisterInfo {
    FFLStoreData miiData;
    std::vector<uint16_t> nickName;
    uint8_t fontRegion = 0;
    uint8_t country = 0;
    Date registerDate;
    std::vector<uint8_t> reserved;
};

struct CommonInfo {
    Date lastWriteDate;
    uint16_t writeCounter = 0;
    std::vector<uint8_t> characterID;
    uint8_t seriesId = 0;
    uint16_t numberingId = 0;
    uint8_t nfpType = 0;
    uint8_t nfpVersion = 0;
    uint16_t applicationAreaSize = 0;
    std::vector<uint8_t> reserved;
};

struct NfpInfoCache {
    TagInfo tagInfo;
    CommonInfo common;
    RegisterInfo reg;
    std::vector<char> counrtyName;
    bool isDetected = false;
    bool isCommonEnable = false;
    bool isRegEnable = false;
};

}  // namespace NFP
