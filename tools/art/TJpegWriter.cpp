#include "TJpegWriter.h"
#include "TBitmap.h"
#include <cstdio>
#include <cstdlib>
#include <jpeglib.h>

namespace {

// Step 1 for the lower frequencies, 2 for the rest.
void Table(unsigned (&steps)[DCTSIZE2], int fineUpTo)
{
    for (int v = 0; v < DCTSIZE; ++v)
        for (int u = 0; u < DCTSIZE; ++u)
            steps[v * DCTSIZE + u] = u + v <= fineUpTo ? 1 : 2;
}

void OnError(j_common_ptr info)
{
    // Only a fault in this program makes libjpeg give up on a picture in memory.
    char text[JMSG_LENGTH_MAX];
    (*info->err->format_message)(info, text);
    std::fprintf(stderr, "stakora-art: %s\n", text);
    std::exit(1);
}

}  // namespace

std::vector<uint8_t> TJpegWriter::NearlyLossless(const TBitmap& picture)
{
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    info.err = jpeg_std_error(&errors);
    errors.error_exit = OnError;
    jpeg_create_compress(&info);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&info, &buffer, &size);

    info.image_width = JDIMENSION(picture.Width());
    info.image_height = JDIMENSION(picture.Height());
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_set_colorspace(&info, JCS_YCbCr);
    info.comp_info[0].h_samp_factor = 2;
    info.comp_info[0].v_samp_factor = 2;
    for (int c = 1; c < 3; ++c) {
        info.comp_info[c].h_samp_factor = 1;
        info.comp_info[c].v_samp_factor = 1;
    }
    info.dct_method = JDCT_ISLOW;
    info.optimize_coding = FALSE;
    unsigned luma[DCTSIZE2];
    unsigned chroma[DCTSIZE2];
    Table(luma, 7);
    // Colour is already halved in resolution; finer steps keep the ripples
    // that the coloured hints leave in the grey around them below a level.
    Table(chroma, 14);
    jpeg_add_quant_table(&info, 0, luma, 100, TRUE);
    jpeg_add_quant_table(&info, 1, chroma, 100, TRUE);

    jpeg_start_compress(&info, TRUE);
    std::vector<JSAMPLE> row(std::size_t(picture.Width()) * 3);
    while (info.next_scanline < info.image_height) {
        const int32_t y = int32_t(info.next_scanline);
        for (int32_t x = 0; x < picture.Width(); ++x) {
            const TPixel p = picture.Pixel(x, y);
            row[std::size_t(x) * 3] = JSAMPLE(p >> 16);
            row[std::size_t(x) * 3 + 1] = JSAMPLE(p >> 8);
            row[std::size_t(x) * 3 + 2] = JSAMPLE(p);
        }
        JSAMPROW rows[1] = {row.data()};
        jpeg_write_scanlines(&info, rows, 1);
    }
    jpeg_finish_compress(&info);
    std::vector<uint8_t> out(buffer, buffer + size);
    jpeg_destroy_compress(&info);
    std::free(buffer);
    return out;
}
