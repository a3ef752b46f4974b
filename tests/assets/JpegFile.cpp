/*
 * Reads a whole JPEG into memory, finds its frame type by walking the markers, and lets libjpeg
 * decode the rest to RGB rows. A libjpeg error jumps back into Read, which fails the calling test
 * and returns an empty JpegFile.
 */
#include "JpegFile.h"
#include <csetjmp>
#include <cstdio>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <jpeglib.h>

namespace {

struct ErrorJump {
    jpeg_error_mgr Manager;
    std::jmp_buf Jump;
};

// libjpeg requires that error_exit does not return. The cast from the manager's address works only
// while Manager is the first member of ErrorJump.
void OnError(j_common_ptr info)
{
    std::longjmp(reinterpret_cast<ErrorJump*>(info->err)->Jump, 1);
}

// The first start-of-frame marker after the file's start.
bool HasBaselineFrame(const std::vector<uint8_t>& f)
{
    // Skips the two-byte start-of-image marker, which has no length field.
    std::size_t at = 2;
    while (at + 4 <= f.size() && f[at] == 0xFF) {
        const uint8_t marker = f[at + 1];
        // C4, C8 and CC lie in the start-of-frame range but do not start a frame, so the walk goes
        // past them.
        if (marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC)
            return marker == 0xC0;
        // A segment's length counts its own two bytes but not the marker's: a length of 16 moves
        // on by 18.
        at += 2 + (std::size_t(f[at + 2]) << 8 | f[at + 3]);
    }
    return false;
}

}  // namespace

JpegFile JpegFile::Read(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    JpegFile jpeg;
    jpeg.BaselineFrame = HasBaselineFrame(bytes);

    jpeg_decompress_struct info{};
    ErrorJump error{};
    // jpeg_std_error fills in every handler, so OnError must be installed after it.
    info.err = jpeg_std_error(&error.Manager);
    error.Manager.error_exit = OnError;
    // Everything that owns memory exists before the jump target, so an error
    // jumps back into its scope and it is freed as usual.
    std::vector<JSAMPLE> row;
    // The jump target is set before jpeg_create_decompress, which can itself raise an error.
    // Destroying info is valid even then, since it was zeroed.
    if (setjmp(error.Jump)) {
        jpeg_destroy_decompress(&info);
        ADD_FAILURE() << path << " does not decode";
        return JpegFile{};
    }
    jpeg_create_decompress(&info);
    // libjpeg reads from this buffer without copying it, so bytes must outlive the decoding.
    jpeg_mem_src(&info, bytes.data(), static_cast<unsigned long>(bytes.size()));
    jpeg_read_header(&info, TRUE);
    jpeg.Width = int(info.image_width);
    jpeg.Height = int(info.image_height);
    jpeg.Components = info.num_components;
    jpeg.Precision = info.data_precision;
    jpeg.Jfif = info.saw_JFIF_marker;
    jpeg.Progressive = info.progressive_mode;
    jpeg.Arithmetic = info.arith_code;
    for (int c = 0; c < info.num_components; ++c)
        jpeg.Sampling.push_back({info.comp_info[c].h_samp_factor, info.comp_info[c].v_samp_factor});
    for (JQUANT_TBL* table : info.quant_tbl_ptrs)
        if (table != nullptr)
            jpeg.QuantTables.emplace_back(std::begin(table->quantval), std::end(table->quantval));

    // Reading the header sets a default here, so the choice comes after it and before
    // decompression starts. It gives the three samples per pixel that row is sized for.
    info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&info);
    row.resize(std::size_t(info.output_width) * 3);
    while (info.output_scanline < info.output_height) {
        JSAMPROW rows[1] = {row.data()};
        jpeg_read_scanlines(&info, rows, 1);
        for (std::size_t x = 0; x < info.output_width; ++x)
            jpeg.Pixels.push_back({row[x * 3], row[x * 3 + 1], row[x * 3 + 2]});
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return jpeg;
}
